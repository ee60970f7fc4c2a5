import { inject, type InjectionKey } from 'vue'
import type { ScreenApp } from '../app/screen-app'

/** The runtime application the stage belongs to, provided by `create` to every stage component. */
export const SCREEN_APP: InjectionKey<ScreenApp> = Symbol('screen-app')

export function useScreenApp(): ScreenApp {
  const app = inject(SCREEN_APP, null)
  if (!app) throw new Error('stage component rendered outside a runtime application')
  return app
}
