import { vi } from 'vitest'
import { ElementStore } from './element-store'
import type { ComponentSource } from './types'

const DEFINITIONS: Record<string, Record<string, unknown>> = {
  'vx-text': {
    type: 'text',
    title: '文本',
    width: 300,
    height: 60,
    options: { color: '#fff', fontSize: '16px' },
    data: '文本内容',
  },
  // Properties declared without a default come back as undefined.
  'vx-box': { type: 'box', width: undefined, note: undefined },
  'vx-late': { type: 'late' },
}

let serial = 0

/** A registry with "vx-text" and "vx-box" installed and "vx-late" queued. */
export function fakeComponents(): ComponentSource {
  return {
    iComponents: { 'vx-text': {}, 'vx-box': {} },
    componentItems: [{ name: 'vx-late' }],
    getDefaultData(name) {
      const declared = Object.prototype.hasOwnProperty.call(DEFINITIONS, name)
      if (!declared) return {}
      return { ...structuredClone(DEFINITIONS[name]), id: 'registry_' + ++serial, name }
    },
  }
}

export function makeStore(): ElementStore {
  return new ElementStore({ component: fakeComponents(), AppSetup: {}, appData: null })
}

/** Console warnings and errors, silenced and collected. */
export function captureConsole() {
  const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
  const error = vi.spyOn(console, 'error').mockImplementation(() => {})
  return {
    warnings: () => warn.mock.calls.map((args) => String(args[0])),
    errors: () => error.mock.calls.map((args) => String(args[0])),
    restore() {
      warn.mockRestore()
      error.mockRestore()
    },
  }
}

/** Page and group member lists as ids, for compact expectations. */
export function memberIds(list: Array<{ id: string }> | undefined): string[] {
  return (list ?? []).map((entry) => entry.id)
}
