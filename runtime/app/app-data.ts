import { computed, reactive, ref, type ComputedRef } from 'vue'
import { jsonData, loadedInfoDefaults } from '../document'
import type { GlobalDataItem, ProjectDocument, ProjectInfo } from '../document'
import { ElementStore } from '../store'
import { ActionsManager } from '../actions'
import { AppEventsManager } from '../events'
import { GlobalDataManager, RemoteSourcesManager, getDataSource, watchDataTrigger } from '../data'
import { PluginRecords } from '../plugins'
import type { ComponentRegistry } from '../registry'
import { eventBus, RuntimeEvents } from '../bus'
import { getParentSize, getScale, stageTransform, type ScaleFactors } from '../stage/scale'
import type { AppSetup } from './setup'
import { assignInfo, resetInfo, splitDocument, type DocumentSections } from './info'

/** The application's data: the project info and one manager per section of the document. */
export class AppData {
  readonly info: ProjectInfo = reactive(loadedInfoDefaults()) as ProjectInfo
  iData: DocumentSections | null = null
  readonly scale: ScaleFactors = reactive({ value: 1, h: 1, w: 1 })
  /** Height-to-width ratio of the stage's container, taken when the application is displayed. */
  readonly parentRatio = ref(0)
  /** The container the application is displayed in, while it is displayed. */
  container: Element | null = null

  readonly mData: ElementStore
  readonly aData: ActionsManager
  readonly eData: AppEventsManager
  readonly rData: RemoteSourcesManager
  readonly gData: GlobalDataManager
  readonly pData: PluginRecords

  /** The info as the stage uses it: under `parentSize` the height follows the container. */
  readonly appInfo: ComputedRef<ProjectInfo>
  readonly transform: ComputedRef<string>
  readonly unwatch: Array<() => void> = []
  readonly filterDatas: Record<string, unknown> = {}

  private resizeListener: (() => void) | null = null

  constructor(
    readonly AppSetup: AppSetup,
    readonly component: ComponentRegistry,
  ) {
    this.mData = new ElementStore({ component, AppSetup, appData: this })
    this.aData = new ActionsManager(this)
    this.eData = new AppEventsManager(this)
    this.rData = new RemoteSourcesManager(this)
    this.gData = new GlobalDataManager(this)
    this.pData = new PluginRecords(this)

    this.appInfo = computed(() => {
      const info = this.info
      if (this.AppSetup.status !== 'display' || !info.parentSize || !this.parentRatio.value) {
        return info
      }
      return { ...info, height: info.width * this.parentRatio.value }
    })
    this.transform = computed(() =>
      stageTransform(this.AppSetup.scale, this.info.scaleMode, this.appInfo.value, this.scale),
    )
  }

  /** Splits and loads a document, replacing whatever was loaded before. */
  init(document: ProjectDocument | Record<string, unknown>): void {
    const sections = splitDocument(jsonData(document))
    this.clearDataAll()
    resetInfo(this.info)
    this.initAppInfo(sections.info)
    this.iData = { ...sections, info: { ...this.info } }

    this.mData.fillData(sections.modules)
    this.aData.fillData(sections.actions)
    this.eData.fillData(sections.events)
    this.rData.fillData(sections.remote)
    this.gData.fillData(sections.globalData)
    for (const record of sections.plugins) this.pData.addPlugin(record)

    this.resetScale()
    this.listenResize()
    eventBus.emit(RuntimeEvents.DATA_LOADED, this, true)
    this.requestRemote()
  }

  initAppInfo(info: Record<string, unknown>): ProjectInfo {
    return assignInfo(this.info, info)
  }

  resetScale(): ScaleFactors {
    const target = this.container ?? this.AppSetup.dom
    const { width, height } = this.appInfo.value
    return Object.assign(this.scale, getScale(target, { width, height }))
  }

  /** Takes the container's proportion for a `parentSize` design. */
  measureParent(): void {
    if (this.container) this.parentRatio.value = getParentSize(this.container).ratio
  }

  /** One forced request of every remote source. */
  requestRemote(): void {
    this.rData.requestData(true)
  }

  /** Resolves a data reference (remote id, global item id, item id + "?" + path, or a literal). */
  getDataSource(reference: unknown): unknown {
    return getDataSource(this, reference)
  }

  /** Registers a global item's trigger; answers its stopper, or null without an active trigger. */
  watchDataTrigger(item: GlobalDataItem | null): (() => void) | null {
    return watchDataTrigger(this, item)
  }

  getElement(id: string) {
    return this.mData.getElement(id)
  }

  getModuleList(...args: Parameters<ElementStore['getModuleList']>) {
    return this.mData.getModuleList(...args)
  }

  getElementList() {
    return this.mData.getElements()
  }

  getActionList(ids?: string | string[]) {
    return this.aData.getActionList(ids)
  }

  getGDataList() {
    return this.gData.getGDataList()
  }

  getRemoteList() {
    return this.rData.getRemoteList()
  }

  getAppData() {
    return { info: this.info, scale: this.scale, transform: this.transform.value }
  }

  /** The document in its saved form. */
  getData(): ProjectDocument {
    const modules = this.mData.getModulesForSave()
    return jsonData({
      ...this.info,
      globalData: this.gData.getGDataForSave(),
      modules,
      actions: this.aData.getActionList(),
      events: this.eData.events,
      plugins: this.pData.getPluginList(),
      remote: this.rData.getRemoteList(),
    })
  }

  clearDataAll(): void {
    this.mData.clearData()
    this.aData.clearData()
    this.gData.clearData()
    this.rData.clearData()
    this.pData.clearData()
    this.eData.clearData()
    for (const stop of this.unwatch.splice(0)) stop()
    for (const key of Object.keys(this.filterDatas)) delete this.filterDatas[key]
  }

  /** One resize listener per application, removed when the application is destroyed. */
  private listenResize(): void {
    if (this.resizeListener || typeof window === 'undefined') return
    this.resizeListener = () => this.resetScale()
    window.addEventListener('resize', this.resizeListener)
  }

  stopResize(): void {
    if (this.resizeListener) window.removeEventListener('resize', this.resizeListener)
    this.resizeListener = null
  }
}
