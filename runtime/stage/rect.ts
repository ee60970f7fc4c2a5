import type { ElementRecord } from '../document'

/** Injection name of the element's geometry, as components inject it. */
export const RECT_KEY = 'rect'

/** The element's current position and size; reading a field tracks it. */
export interface ElementRect {
  readonly x: number
  readonly y: number
  readonly width: number
  readonly height: number
}

/**
 * Getters over the live record rather than a copy: no watcher per element,
 * and only the components that read a field re-render when it changes.
 */
export function liveRect(read: () => ElementRecord | null): ElementRect {
  return Object.freeze({
    get x() {
      return Number(read()?.x) || 0
    },
    get y() {
      return Number(read()?.y) || 0
    },
    get width() {
      return Number(read()?.width) || 0
    },
    get height() {
      return Number(read()?.height) || 0
    },
  })
}
