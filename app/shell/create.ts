// The application builder: configuration, local store, root component,
// plugins and router, in that order, then mounting.
import { createApp, type App, type Component, type Plugin } from 'vue'
import type { RouteRecordRaw } from 'vue-router'
import AppRoot from '../components/app-root.vue'
import { myConfig, type ConfigOverrides } from './config'
import { shellHooks } from './hooks'
import { Pages, type PagesOptions } from './pages'

/** Name under which the frame component is registered. */
export const DEFAULT_FRAME = 'app-frame'

export type ShellPlugin = ((app: App) => unknown) | { install: (app: App) => unknown }
export type PluginList = ShellPlugin | PluginList[]

export interface CreateOptions {
  /** Overrides merged over the configuration defaults. */
  config?: ConfigOverrides
  /** Local-store item names to declare. */
  data?: { localStore?: string | string[] }
  /** The frame: a component, or the name of a registered one. */
  frame?: Component | string
  /** Installed in order; lists may nest. */
  plugin?: PluginList
  pages?: RouteRecordRaw[]
  rOptions?: PagesOptions
}

function toList(value: string | string[] | undefined): string[] {
  if (value === undefined) return []
  return Array.isArray(value) ? value : [value]
}

export function installPlugins(app: App, plugin: PluginList | undefined): void {
  if (plugin === undefined || plugin === null) return
  if (Array.isArray(plugin)) {
    for (const item of plugin) installPlugins(app, item)
    return
  }
  if (typeof plugin === 'function' || typeof (plugin as any)?.install === 'function') {
    app.use(plugin as Plugin)
    return
  }
  console.warn('插件格式无效', plugin)
}

function isComponent(frame: unknown): frame is Component {
  return !!frame && (typeof frame === 'object' || typeof frame === 'function')
}

/** Builds, mounts and returns the application. */
export function create(selector: string, options: CreateOptions = {}): App {
  myConfig.init(options.config)
  shellHooks.createLocalStore?.(myConfig.system.name + '_', toList(options.data?.localStore))
  const { frame } = options
  const app = createApp(AppRoot, { frame: isComponent(frame) ? DEFAULT_FRAME : frame })
  if (isComponent(frame)) app.component(DEFAULT_FRAME, frame)
  installPlugins(app, options.plugin)
  const router = Pages.create(options.pages as RouteRecordRaw[], options.rOptions)
  if (router) app.use(router)
  app.mount(selector)
  return app
}
