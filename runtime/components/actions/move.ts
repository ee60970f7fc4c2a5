import { isPlainObject } from '../../document'
import { interval, type TimerRegistry } from '../../utils'

export interface MoveOptions {
  /** Milliseconds between characters. */
  step?: number
  /** Whether the element still exists; the effect stops when it is gone. */
  exists?: (id: string) => boolean
  timers?: TimerRegistry
}

function asText(value: unknown): string {
  if (typeof value === 'string') return value
  return JSON.stringify(value) ?? ''
}

/**
 * Typing effect: the element's `data` grows by one leading character of the
 * value's text every `step` ms until the whole text shows. A second typing on
 * the same element replaces the first. Answers the timer name, or null when
 * there is nothing to type.
 */
export function move(target: unknown, value: unknown, options: MoveOptions = {}): string | null {
  const { step = 100, exists = () => true, timers = interval } = options
  if (!isPlainObject(target) || typeof target.id !== 'string' || !target.id) return null
  const text = asText(value)
  if (!text) return null
  const element = target
  const name = 'move_' + element.id
  let shown = 0
  timers.add(
    () => {
      if (!exists(element.id)) {
        timers.del(name)
        return
      }
      shown += 1
      element.data = text.slice(0, shown)
      if (shown >= text.length) timers.del(name)
    },
    step,
    name,
  )
  return name
}
