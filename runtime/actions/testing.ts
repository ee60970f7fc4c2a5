// Small documents and an application for the action and event tests.
import { vi } from 'vitest'
import { createScreen } from '../app/create-screen'
import type { ScreenApp } from '../app/screen-app'

export const APP_ID = 'A_acttest001'

export const sprite = (id: string, extra: Record<string, unknown> = {}) => ({
  id,
  name: 'vx-text',
  type: 'text',
  title: 'T' + id,
  mid: 'p1',
  x: 0,
  y: 0,
  width: 10,
  height: 10,
  zIndex: 1,
  ...extra,
})

export const page = (id: string, type = 'content', components: unknown[] = [], extra = {}) => ({
  id,
  name: 'vx-module',
  type,
  title: id,
  x: 0,
  y: 0,
  components,
  ...extra,
})

/** A document with content pages p1 (shown) and p2, fixed page f, pop-up page o, and sprites a, b, c on p1. */
export function sampleDocument(extra: Record<string, unknown> = {}) {
  return {
    id: APP_ID,
    modules: [
      page('p1', 'content', [sprite('a'), sprite('b'), sprite('c')], { visible: true }),
      page('p2', 'content', [], { visible: false }),
      page('f', 'fixed', [], { visible: true }),
      page('o', 'overlayer', [], { visible: false }),
    ],
    ...extra,
  }
}

/** An application (not displayed) with the document loaded. */
export async function loadedApp(
  doc: Record<string, unknown> = sampleDocument(),
  interaction = false,
): Promise<ScreenApp> {
  const app = createScreen({ dom: null, scale: false, interaction })
  await app.initData(doc)
  return app
}

/** Silences the console and hands back the warnings as joined texts. */
export function quietConsole() {
  vi.spyOn(console, 'log').mockImplementation(() => {})
  const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
  const error = vi.spyOn(console, 'error').mockImplementation(() => {})
  return {
    warnings: () => warn.mock.calls.map((args) => args.map(text).join(' ')),
    errors: () => error.mock.calls,
  }
}

const text = (value: unknown) =>
  value !== null && typeof value === 'object' ? JSON.stringify(value) : String(value)
