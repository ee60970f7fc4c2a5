import type { Component, VNode } from 'vue'
import { createAppSetup } from './setup'
import { ScreenApp } from './screen-app'

export interface ScreenOptions {
  id?: string
  dom?: Element | string | null
  scale?: boolean
  interaction?: boolean
  develop?: boolean
  clickCursor?: string
  /** Show as soon as the data is loaded; only exactly true counts. */
  display?: boolean
  plugins?: unknown
  /** Content placed on the stage between the background and the pages. */
  slots?: VNode | Component | Component[] | null
  data?: unknown
}

/** Builds an application; loading continues in the background when `data` is given. */
export function createScreen(options: ScreenOptions = {}): ScreenApp {
  const setup = createAppSetup({
    interaction: options.interaction ?? true,
    clickCursor: options.clickCursor ?? 'pointer',
    scale: options.scale ?? true,
    dom: options.dom ?? null,
    develop: options.develop ?? false,
  })
  const app = new ScreenApp(setup, options.id)
  const plugins = Array.isArray(options.plugins) ? options.plugins : [options.plugins]
  for (const plugin of plugins) if (plugin) app.use(plugin)
  app.create({ slots: options.slots ?? null })
  if (options.data) {
    app
      .initData(options.data)
      .then((result) => {
        if (result && options.display === true) app.display()
      })
      .catch((err) => console.error(err))
  }
  return app
}
