import { getCurrentInstance, inject } from 'vue'

/** The five values every stage component can reach. */
export const APP_GLOBALS = ['AppSetup', 'data', 'component', 'helper', 'appInfo'] as const
export type AppGlobalName = (typeof APP_GLOBALS)[number]

/** One of the application's published values, from inside a component's setup or render. */
export function getAppGlobal<T = any>(name: AppGlobalName | string = 'AppSetup'): T | undefined {
  const instance = getCurrentInstance()
  if (!instance) return undefined
  const injected = inject<T | undefined>(name, undefined)
  if (injected !== undefined) return injected
  return instance.appContext.config.globalProperties[name] as T | undefined
}
