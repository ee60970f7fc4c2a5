import type { ScreenApp } from '../app/screen-app'
import type { ElementRecord } from '../document'

type Listener = (...args: any[]) => unknown

/** What an element box offers to the play-mode event binding. */
export interface ElementBox {
  readonly id: string
  readonly kind: 'sprite' | 'group'
  /** The box's DOM node while it is mounted. */
  readonly el: HTMLElement | null
  /** The inner component's exposed instance while it is mounted (sprites only). */
  readonly inner: unknown
}

export interface PlayBindings {
  /**
   * Props for the box itself: DOM listeners such as `onClickCapture`, `onTimeout`,
   * `onInterval`. The box marks itself with the `timeout` / `interval` attributes and
   * dispatches those DOM events on mount and before unmount.
   */
  box: Record<string, Listener>
  /** Listeners for the inner component's declared events, e.g. `'onSolo-changetab'`. */
  component: Record<string, Listener>
}

const NONE: PlayBindings = Object.freeze({ box: Object.freeze({}), component: Object.freeze({}) })

/**
 * Extension point: the element events (click, timers, component events) of a
 * box in play mode. Called once per box, at its first play-mode render; the
 * listeners it returns are kept for the box's life, so they must read the
 * record's `events` when they fire rather than capture them now.
 * Until the events layer fills it in, boxes have no play-mode listeners.
 */
export function bindPlayEvents(
  _box: ElementBox,
  _record: ElementRecord,
  _app: ScreenApp,
): PlayBindings {
  return NONE
}
