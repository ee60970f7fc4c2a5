// Boot of the start page: commands and bus listeners first, then native
// detection, then the application.
import naive from 'naive-ui'
import { createWebHashHistory, createWebHistory } from 'vue-router'
import type { App } from 'vue'
import AppFrame from './components/app-frame.vue'
import { programConfig } from './program-config'
import { pages } from './routes'
import type { AppSettings } from './settings'
import {
  Pages,
  cmd,
  create,
  event,
  exposeDebug,
  initNative,
  myConfig,
  myTheme,
  native,
  shellHooks,
  showMessage,
  status,
  type PageGuard,
  type PluginList,
} from './shell'

/** Local-store items the shell declares. */
export const LOCAL_STORE_ITEMS = ['user', 'pcid', 'theme', 'config']

/** Installed in order: the widget kit, then the shell kit, common controls and studio views as they land. */
export const shellPlugins: PluginList = [naive]

/** Lets every navigation through, tearing the editor down when the studio is left. */
export const programGuard: PageGuard = (_to, from) => {
  if (from?.name === 'studio') shellHooks.leaveStudio?.()
  return true
}

function onAppCreated(): void {
  shellHooks.verifyToken?.()
  shellHooks.initData?.()
  event.on('message', showMessage)
}

export function createMyApp(settings: AppSettings): App {
  if (shellHooks.logout) cmd.add('logout', shellHooks.logout)
  shellHooks.registerEndpoints?.()
  const history = native.is ? createWebHashHistory() : createWebHistory()
  const app = create('#app', {
    config: programConfig(settings),
    frame: AppFrame,
    pages,
    data: { localStore: LOCAL_STORE_ITEMS },
    plugin: shellPlugins,
    rOptions: { history },
  })
  exposeDebug({ app, cmd, event, status, native, Pages, myConfig, myTheme })
  return app
}

export function boot(settings: AppSettings): App {
  cmd.add('message', (text: unknown, type?: string, options?: Record<string, unknown>) =>
    event.emit('message', text, type, options),
  )
  event.once('app-created', onAppCreated)
  Pages.setBefore(programGuard)
  shellHooks.setResponseNormaliser?.()
  initNative()
  return createMyApp(settings)
}
