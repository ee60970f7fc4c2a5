/** DOM events that tell a box's timers when it enters and leaves the page. */
export const TIMER_EVENTS = ['timeout', 'interval'] as const

export type TimerHookValue = 'mounted' | 'beforeUnmount'

export interface TimerHookDetail {
  /** The box's rendered node. */
  component: Element
  value: TimerHookValue
}

/** Dispatches "timeout" and "interval" on a box, each only when the box carries that attribute. */
export function dispatchTimerHooks(node: Node | null | undefined, value: TimerHookValue): void {
  if (!node || node.nodeType !== Node.ELEMENT_NODE) return
  const el = node as Element
  for (const name of TIMER_EVENTS) {
    if (!el.hasAttribute(name)) continue
    el.dispatchEvent(new CustomEvent<TimerHookDetail>(name, { detail: { component: el, value } }))
  }
}

/** The kinds of the built-in events an element carries: click and the two timers. */
export interface EventKinds {
  click: boolean
  timeout: boolean
  interval: boolean
}

/**
 * One indexed pass rather than array methods: on an observable list these go
 * through the framework's instrumentation, which costs more than the loop
 * when thousands of boxes render.
 */
export function eventKinds(events: unknown): EventKinds {
  const kinds = { click: false, timeout: false, interval: false }
  if (!Array.isArray(events)) return kinds
  for (let i = 0; i < events.length; i++) {
    const name = events[i]?.event
    if (name === 'click' || name === 'timeout' || name === 'interval')
      kinds[name as keyof EventKinds] = true
  }
  return kinds
}
