import { toHandlerKey } from 'vue'
import { eventBus, RuntimeEvents } from '../bus'
import { createSimpleData } from '../document'
import type { ElementEvent, ElementRecord } from '../document'
import type { ElementBox, PlayBindings } from '../stage/play-events'
import type { TimerHookDetail } from '../stage/timer-hooks'
import { interval, timeout, type TimerRegistry } from '../utils'
import {
  hasActions,
  isEmptyValue,
  runEventActions,
  runNamedActions,
  runWithValue,
  type EventHost,
} from './fire'
import { delayOf } from './timers'

/** What binding needs beyond firing: the element store and the component registry. */
export interface BindingHost extends EventHost {
  data: EventHost['data'] & { mData: { getElement(id: string): unknown } }
  component: { getMyEvents(name: string): ElementEvent[] }
}

const COMMON_EVENTS = new Set(['click', 'timeout', 'interval'])

/** A letter, then 1 to 32 letters, digits, "-" or "_". */
export const EVENT_NAME_PATTERN = /^[A-Za-z][A-Za-z0-9_-]{1,32}$/

export const SOLO_PREFIX = 'solo-'

// Each bound box owns its timers under names of its own, so a box that is
// shown again (a new box) never stops or inherits another's timer.
let boxCount = 0

function findEvent(record: ElementRecord | null, name: string): ElementEvent | undefined {
  const list = record?.events
  return Array.isArray(list) ? list.find((entry) => entry?.event === name) : undefined
}

/**
 * The play-mode listeners of one element box. They read the live record when
 * they fire, so edits of an event's actions apply at once; timer delays apply
 * at the next mount.
 */
export function bindElementEvents(
  box: ElementBox,
  record: ElementRecord,
  app: BindingHost,
): PlayBindings {
  const key = `ev${++boxCount}_${box.id}_`
  const read = () => app.data.mData.getElement(box.id) as ElementRecord | null
  const playing = () => app.AppSetup.interaction === true

  const fire = (name: string) => {
    const live = read()
    const entry = findEvent(live, name)
    if (live && playing() && hasActions(entry)) runEventActions(app, entry!, live.id)
  }

  const timer = (name: 'timeout' | 'interval', registry: TimerRegistry) => (event: Event) => {
    const detail = (event as CustomEvent<TimerHookDetail>).detail
    registry.del(key + name)
    if (detail?.value !== 'mounted' || !playing()) return
    const entry = findEvent(read(), name)
    if (entry) registry.add(() => fire(name), delayOf(entry.pams), key + name)
  }

  const onClickCapture = (event: Event) => {
    const live = read()
    const entry = findEvent(live, 'click')
    if (!live || !entry || !playing()) return
    eventBus.emit(RuntimeEvents.CLICK_SPRITE, createSimpleData(live), event)
    if (hasActions(entry)) runEventActions(app, entry, live.id)
  }

  return {
    box: {
      onClickCapture,
      onTimeout: timer('timeout', timeout),
      onInterval: timer('interval', interval),
    },
    component: componentListeners(record, app, read, playing),
  }
}

/** Listeners for the events the element's component declares, named as the framework calls them. */
function componentListeners(
  record: ElementRecord,
  app: BindingHost,
  read: () => ElementRecord | null,
  playing: () => boolean,
): PlayBindings['component'] {
  const listeners: PlayBindings['component'] = {}
  const entries = Array.isArray(record.events) ? record.events : []
  const own = entries.filter((entry) => entry && !COMMON_EVENTS.has(entry.event))
  if (own.length === 0) return listeners
  const declared = new Set(app.component.getMyEvents(record.name).map((entry) => entry.event))
  for (const { event: name } of own) {
    if (!declared.has(name)) {
      console.warn(name + '事件没有定义')
      continue
    }
    if (!EVENT_NAME_PATTERN.test(name)) {
      console.warn(name + '无效的事件名定义')
      continue
    }
    listeners[toHandlerKey(name)] = (value: unknown) => {
      const live = read()
      const entry = findEvent(live, name)
      if (!live || !entry || !playing()) return
      if (name.startsWith(SOLO_PREFIX)) {
        if (isEmptyValue(value)) return
        if (hasActions(entry)) runWithValue(app, entry, value, live.id)
        else runNamedActions(app, value, live.id)
      } else if (hasActions(entry)) runWithValue(app, entry, value, live.id)
    }
  }
  return listeners
}
