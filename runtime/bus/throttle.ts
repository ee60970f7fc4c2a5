import { ActionEvents } from './events'

/** Emissions of one name closer together than this are dropped. */
export const THROTTLE_MS = 10

const NONE = Symbol('none')

/**
 * Per-name throttle of the bus. A repeated emission within the window is
 * dropped, except an action request from a different source than the one
 * that last slipped through this way: a trigger that fires twice quickly
 * still runs twice, a third time is dropped, alternating triggers all run.
 */
export class EmitThrottle {
  private readonly lastAttempt = new Map<string, number>()
  private lastExceptionSprid: unknown = NONE

  constructor(private readonly now: () => number) {}

  /** Records the attempt and answers whether it may be delivered. */
  pass(name: string, payload: unknown): boolean {
    const time = this.now()
    const previous = this.lastAttempt.get(name)
    // The attempt time moves on even when dropped, so a steady stream stays blocked.
    this.lastAttempt.set(name, time)
    if (previous === undefined || time - previous >= THROTTLE_MS) {
      this.lastExceptionSprid = NONE
      return true
    }
    if (name !== ActionEvents.ACTION) return false
    const sprid = spridOf(payload)
    if (sprid === this.lastExceptionSprid) return false
    this.lastExceptionSprid = sprid
    return true
  }
}

function spridOf(payload: unknown): unknown {
  return payload !== null && typeof payload === 'object'
    ? (payload as { sprid?: unknown }).sprid
    : undefined
}
