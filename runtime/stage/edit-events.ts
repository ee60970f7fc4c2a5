import type { ScreenApp } from '../app/screen-app'
import { createSimpleData, type ElementRecord } from '../document'
import { eventBus, RuntimeEvents } from '../bus'

type Listener = (event: Event) => void
type Listeners = Readonly<Record<string, Listener>>

/** The suffix of an element box's DOM id. */
export const OUTER_SUFFIX = '_outer'

// One set of listeners per application, shared by every box: the box is known
// from the event's current target, so thousands of boxes cost no closures.
const cache = new WeakMap<ScreenApp, { bubble: Listeners; capture: Listeners }>()

function recordOf(app: ScreenApp, event: Event): ElementRecord | null {
  const id = (event.currentTarget as Element | null)?.id ?? ''
  if (!id.endsWith(OUTER_SUFFIX)) return null
  return app.data.mData.getElement(id.slice(0, -OUTER_SUFFIX.length)) as ElementRecord | null
}

function build(app: ScreenApp, capture: boolean): Listeners {
  const phase = capture ? 'Capture' : ''
  const emitter = (name: string, stop: boolean): Listener => {
    return (event) => {
      if (stop) event.stopPropagation()
      const record = recordOf(app, event)
      if (record) eventBus.emit(name, createSimpleData(record), event)
    }
  }
  const listeners: Record<string, Listener> = {
    ['onClick' + phase]: emitter(RuntimeEvents.CLICK_SPRITE, true),
    ['onMousedown' + phase]: emitter(RuntimeEvents.MOUSEDOWN_SPRITE, false),
    ['onMouseover' + phase]: emitter(RuntimeEvents.MOUSEOVER_SPRITE, false),
    ['onMouseout' + phase]: emitter(RuntimeEvents.MOUSEOUT_SPRITE, false),
    ['onMouseup' + phase]: emitter(RuntimeEvents.MOUSEUP_SPRITE, false),
    ['onMouseleave' + phase]: emitter(RuntimeEvents.MOUSELEAVE_SPRITE, false),
    ['onMouseenter' + phase]: emitter(RuntimeEvents.MOUSEENTER_SPRITE, false),
  }
  if (capture) listeners.onDblclickCapture = emitter(RuntimeEvents.DBLCLICK_SPRITE, true)
  return Object.freeze(listeners)
}

/**
 * Edit-mode pointer notifications for the studio. A top-level group listens in
 * the capture phase, so a press on one of its members selects the group.
 */
export function editListeners(app: ScreenApp, topGroup: boolean): Listeners {
  let sets = cache.get(app)
  if (!sets) {
    sets = { bubble: build(app, false), capture: build(app, true) }
    cache.set(app, sets)
  }
  return topGroup ? sets.capture : sets.bubble
}

export function isTopGroup(record: ElementRecord): boolean {
  return record.type === 'group' && !record.gpid
}
