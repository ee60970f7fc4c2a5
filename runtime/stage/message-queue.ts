import { shallowReactive } from 'vue'
import { randomId } from '../document'
import { timeout, type TimerRegistry } from '../utils'

/** How long the oldest message stays before it leaves. */
export const MESSAGE_LIFETIME = 3000

export interface MessageItem {
  key: number
  text: string
}

export interface MessageQueue {
  /** Shown all at once, oldest first. */
  readonly items: MessageItem[]
  push(text: unknown): void
  /** Stops the timer and empties the queue. */
  stop(): void
}

function toText(value: unknown): string {
  if (value === null || value === undefined) return ''
  return typeof value === 'object' ? JSON.stringify(value) : String(value)
}

/**
 * Messages leave one at a time, oldest first, each after the one timer runs
 * out; the timer runs only while messages wait. It lives in the shared
 * registry, which the stage empties on unmount, so a push also restarts it
 * when it is gone.
 */
export function createMessageQueue(
  timers: TimerRegistry = timeout,
  timerId = 'vx_message_' + randomId(8),
): MessageQueue {
  const items = shallowReactive<MessageItem[]>([])
  let next = 0
  const expire = () => {
    items.shift()
    if (items.length) timers.add(expire, MESSAGE_LIFETIME, timerId)
  }
  return {
    items,
    push(text) {
      items.push({ key: next++, text: toText(text) })
      if (!timers.has(timerId)) timers.add(expire, MESSAGE_LIFETIME, timerId)
    },
    stop() {
      timers.del(timerId)
      items.splice(0)
    },
  }
}
