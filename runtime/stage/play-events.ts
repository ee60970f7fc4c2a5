import type { ScreenApp } from '../app/screen-app'
import type { ElementRecord } from '../document'
import { bindElementEvents } from '../events/bind-element'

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

/**
 * The element events (click, timers, component events) of a box in play
 * mode. Called once per box, at its first play-mode render; the listeners it
 * returns are kept for the box's life and read the record's `events` when
 * they fire.
 */
export function bindPlayEvents(
  box: ElementBox,
  record: ElementRecord,
  app: ScreenApp,
): PlayBindings {
  return bindElementEvents(box, record, app)
}
