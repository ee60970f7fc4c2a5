import { createApp, markRaw, type App, type Component } from 'vue'
import { isPlainObject, jsonData, randomId } from '../document'
import type { PluginRecord, ProjectDocument, ProjectInfo } from '../document'
import { ComponentRegistry } from '../registry'
import { PluginLoader } from '../plugins'
import { createHelper } from '../helper'
import { eventBus } from '../bus'
import { ActionController } from '../actions/controller'
import { encrypt } from '../cipher'
import { StageRoot } from '../stage/root'
import { elementBase, registerStageComponents } from '../stage/components'
import { SCREEN_APP } from '../stage/context'
import { AppData } from './app-data'
import type { AppSetup } from './setup'
import { isOccupied, occupy, release, resolveContainer } from './containers'
import { toDocument } from './to-document'

export const PLUGIN_LOAD_FAILED = '插件加载失败:'

const MARK_STYLE = 'color:#0aa100'

function mark(text: string): void {
  console.log('%c' + text, MARK_STYLE)
}

export interface InitResult {
  id: string
  info: ProjectInfo
  mData: AppData['mData']
  aData: AppData['aData']
  gData: AppData['gData']
  pData: AppData['pData']
  rData: AppData['rData']
}

/** One project turned into a live screen. */
export class ScreenApp {
  id: string
  vapp: App | null = null
  dom: Element | null = null
  readonly component: ComponentRegistry
  readonly data: AppData
  readonly helper: ReturnType<typeof createHelper>
  readonly plugin: PluginLoader
  /** Runs the action lists posted on the bus for this application. */
  readonly controller: ActionController

  constructor(
    readonly AppSetup: AppSetup,
    id?: string,
  ) {
    this.id = id || randomId(10)
    this.component = markRaw(new ComponentRegistry(this))
    this.data = markRaw(new AppData(AppSetup, this.component))
    this.helper = markRaw(createHelper(this.data))
    this.plugin = markRaw(new PluginLoader(this))
    this.controller = markRaw(new ActionController(this))
  }

  get appInfo(): ProjectInfo {
    return this.data.appInfo.value
  }

  /** Loads a document (object, JSON text or enciphered file) after the plugin scripts it names. */
  async initData(document: unknown): Promise<InitResult> {
    const doc = await toDocument(document)
    if (typeof doc.id === 'string' && doc.id) this.id = doc.id
    if (Array.isArray(doc.plugins) && doc.plugins.length > 0) {
      await this.plugin.useAsyncLoad(doc.plugins as PluginRecord[]).catch((failed: unknown) => {
        throw pluginLoadError(failed)
      })
    }
    this.data.init(doc)
    this.id = this.data.info.id
    const { info, mData, aData, gData, pData, rData } = this.data
    return { id: this.id, info, mData, aData, gData, pData, rData }
  }

  /** The saved document; with `enciphered`, the project file. */
  getData(enciphered?: false): ProjectDocument
  getData(enciphered: true): Promise<Blob>
  getData(enciphered = false): ProjectDocument | Promise<Blob> {
    const doc = this.data.getData()
    return enciphered ? encrypt(doc) : doc
  }

  addComponent(definition: unknown) {
    return this.component.add(definition as any)
  }

  use(plugin: unknown): void {
    this.plugin.use(plugin)
  }

  create(rootProps: Record<string, unknown> = {}): boolean {
    if (this.vapp) return false
    const vapp = createApp(StageRoot as Component, rootProps)
    const published = {
      AppSetup: this.AppSetup,
      data: this.data,
      component: this.component,
      helper: this.helper,
      appInfo: this.data.appInfo,
    }
    for (const [name, value] of Object.entries(published)) {
      vapp.provide(name, value)
      vapp.config.globalProperties[name] = value
    }
    vapp.provide(SCREEN_APP, this)
    registerStageComponents(vapp)
    this.component.base = elementBase
    this.vapp = markRaw(vapp)
    this.component.install()
    this.AppSetup.status = 'create'
    mark('灿create')
    return true
  }

  display(): boolean {
    if (!this.vapp) {
      console.warn('app没有创建')
      return false
    }
    const container = resolveContainer(this.AppSetup.dom)
    if (!container) {
      console.error(String(this.AppSetup.dom) + '错误')
      return false
    }
    if (isOccupied(container)) {
      console.error('app加载的DOM已有内容')
      return false
    }
    occupy(container)
    this.dom = container
    this.data.container = container
    // Measure the container before the stage fills it: measuring afterwards
    // forces a layout of every element box, and the first render would use a
    // stale scale.
    this.AppSetup.status = 'display'
    this.data.measureParent()
    this.data.resetScale()
    this.vapp.mount(container)
    mark('灿display')
    return true
  }

  remove(): void {
    this.vapp?.unmount()
    release(this.dom)
    this.dom = null
    this.data.container = null
    this.vapp = null
    this.AppSetup.status = 'remove'
    mark('灿remove')
  }

  destroy(clearData?: boolean): void {
    if (clearData) {
      this.data.clearDataAll()
      this.controller.removeAll()
    }
    this.component.removeAll()
    eventBus.clear()
    this.data.stopResize()
    this.remove()
    this.AppSetup.status = 'destroy'
    mark('灿destroy')
  }

  initSet(settings: Partial<AppSetup>): AppSetup {
    if (isPlainObject(settings)) Object.assign(this.AppSetup, jsonSafe(settings))
    return this.AppSetup
  }

  getvapp(): App | null {
    return this.vapp
  }
}

/** The loader rejects with the failed addresses; callers get an error that names them. */
function pluginLoadError(failed: unknown): Error {
  const addresses = Array.isArray(failed) ? failed.map(String) : [String(failed)]
  return Object.assign(new Error(PLUGIN_LOAD_FAILED + addresses.join(', ')), { addresses })
}

/** Settings may hold an element (`dom`), which must not be copied. */
function jsonSafe(settings: Record<string, unknown>): Record<string, unknown> {
  const { dom, ...rest } = settings
  return dom === undefined ? jsonData(rest) : { ...jsonData(rest), dom }
}
