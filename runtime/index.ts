// The runtime's one public entry: the studio, the preview and the player
// import the runtime only through this module.
import * as Vue from 'vue'
import dayjs from 'dayjs'
import * as catalogues from './constants'
import { createSimpleData, getMaxZIndex, getTemplateData, guid, jsonData } from './document'
import { getDomRect, getParentSize, getScale } from './stage/scale'
import { getUrlParam, interval, jsonToParams, removeArray, timeout } from './utils'
import { getAppGlobal } from './app/globals'
import { extractData } from './extract'
import { eventBus, observePageLifecycle } from './bus'

export { createScreen, ScreenApp, AppData, getAppGlobal } from './app'
export type { ScreenOptions, AppSetup, InitResult } from './app'
export { eventBus, RuntimeEvents, ActionEvents } from './bus'
export { encrypt, decrypt, copyData, cipherReady } from './cipher'
export { builtinPlugin } from './components'
export * from './db'
export {
  add,
  del,
  getRemote,
  getList,
  remotes,
  requestData,
  clearRemote,
  createExtractRule,
} from './data'
export {
  createSimpleData,
  getMaxZIndex,
  getTemplateData,
  guid,
  jsonData,
  randomId,
  starterDocument,
} from './document'
export type * from './document/types'
export { getDomRect, getParentSize, getScale, dayjs, extractData }
export { getUrlParam, interval, jsonToParams, removeArray, timeout }

export const RUNTIME_VERSION = '2.2.1'

/** The read-only catalogues: page layers, action kinds, data types, categories, events. */
export const constants = Object.freeze({
  level: catalogues.level,
  actions: catalogues.actions,
  dataTypes: catalogues.dataTypes,
  component: catalogues.component,
  events: catalogues.events,
  appEvents: catalogues.appEvents,
})

/** The utility module: pure helpers and the two timer registries. */
export const utils = Object.freeze({
  createSimpleData,
  dayjs,
  extractData,
  getAppGlobal,
  getDomRect,
  getParentSize,
  getScale,
  getMaxZIndex,
  getTemplateData,
  guid,
  jsonData,
  getUrlParam,
  jsonToParams,
  removeArray,
  interval,
  timeout,
})

// Once per page: plugin scripts build their components with the global Vue,
// and the page's lifecycle is reported on the bus.
const page = globalThis as { Vue?: unknown; __paxelonRuntime?: boolean }
if (!page.Vue) page.Vue = Vue
if (!page.__paxelonRuntime && typeof window !== 'undefined') {
  page.__paxelonRuntime = true
  observePageLifecycle(eventBus)
  console.log('%czv-runtime:' + RUNTIME_VERSION, 'color:#0aa100')
}
