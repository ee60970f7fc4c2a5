import { getCurrentInstance, onBeforeUnmount, onMounted } from 'vue'
import type { ScreenApp } from '../app/screen-app'
import type { ElementRecord } from '../document'
import { editListeners, isTopGroup, OUTER_SUFFIX } from './edit-events'
import { elementClass, elementStyle } from './element-style'
import { bindPlayEvents, type ElementBox, type PlayBindings } from './play-events'
import type { RunChannel } from './run-channel'
import { dispatchTimerHooks, eventKinds, TIMER_EVENTS, type EventKinds } from './timer-hooks'

const NO_LISTENERS = Object.freeze({})

/**
 * The play-mode box listeners that do nothing unless the record has an event
 * of their kind: the click listener looks the click event up, and the timer
 * events are only dispatched on a box marked with their attribute. Leaving
 * them off unused boxes spares three DOM listeners per box; a change of
 * `events` re-renders the box, which then adds them.
 */
const LISTENER_KINDS: Readonly<Record<string, keyof EventKinds>> = Object.freeze({
  onClickCapture: 'click',
  onTimeout: 'timeout',
  onInterval: 'interval',
})

export interface BoxRenderer {
  /** Props of the box for the record as it is now. */
  boxProps(record: ElementRecord, grid: boolean): Record<string, unknown>
  /** Listeners for the inner component's own events (play mode), stable for the box's life. */
  componentListeners(): Readonly<Record<string, unknown>>
}

/**
 * What sprite and group boxes share: style, classes, id, the edit-mode
 * notifications or the play-mode bindings, the timer hooks and, for a sprite,
 * its run channel. Call from setup.
 */
export function useElementBox(
  app: ScreenApp,
  id: string,
  kind: ElementBox['kind'],
  inner: () => unknown = () => null,
  channel: RunChannel | null = null,
): BoxRenderer {
  const instance = getCurrentInstance()!
  const node = () => instance.subTree?.el as HTMLElement | null
  const box: ElementBox = {
    id,
    kind,
    get el() {
      const el = node()
      return el?.nodeType === Node.ELEMENT_NODE ? el : null
    },
    get inner() {
      return inner()
    },
  }
  let bindings: PlayBindings | null = null
  // The sprite's run channel rides on these hooks rather than adding its own.
  onMounted(() => {
    channel?.open()
    dispatchTimerHooks(node(), 'mounted')
  })
  onBeforeUnmount(() => {
    channel?.close()
    dispatchTimerHooks(node(), 'beforeUnmount')
  })

  return {
    boxProps(record, grid) {
      const setup = app.AppSetup
      const play = setup.interaction
      const kinds = play ? eventKinds(record.events) : null
      const cursor = kinds?.click ? setup.clickCursor : null
      const props: Record<string, unknown> = {
        id: id + OUTER_SUFFIX,
        class: elementClass(record, play),
        style: elementStyle(record, { play, grid, cursor }),
      }
      if (!play) return Object.assign(props, editListeners(app, isTopGroup(record)))
      bindings ??= bindPlayEvents(box, record, app)
      for (const name of TIMER_EVENTS) if (kinds![name]) props[name] = ''
      for (const name in bindings.box) {
        const kind = LISTENER_KINDS[name]
        if (!kind || kinds![kind]) props[name] = bindings.box[name]
      }
      return props
    },
    componentListeners() {
      return bindings?.component ?? NO_LISTENERS
    },
  }
}
