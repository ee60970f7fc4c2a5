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

export function hasEvent(events: unknown, name: string): boolean {
  return Array.isArray(events) && events.some((entry) => entry?.event === name)
}
