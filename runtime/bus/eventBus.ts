import { jsonData } from '../document'
import { ActionEvents, MESSAGE_SEND, RUN_FUNCTION_PREFIX } from './events'
import { EmitThrottle } from './throttle'

export type BusListener = (this: any, payload?: any, extra?: any) => void

interface Entry {
  listener: BusListener
  context: unknown
}

/** What travels on the bus under "action". */
export interface ActionMessage {
  sprid: string
  appid?: string
  data: any
}

export interface EventBusOptions {
  /** Clock for the throttle, in milliseconds. */
  now?: () => number
}

const defaultNow = (): number =>
  typeof performance !== 'undefined' ? performance.now() : Date.now()

export class EventBus {
  private readonly listeners = new Map<string, Entry[]>()
  private readonly throttle: EmitThrottle

  constructor({ now = defaultNow }: EventBusOptions = {}) {
    this.throttle = new EmitThrottle(now)
  }

  /** `listener` is called with the emitted arguments and `context` as its receiver. */
  addEventListener(name: string, listener: BusListener, context: unknown = null): void {
    const list = this.listeners.get(name) ?? []
    if (list.some((e) => e.listener === listener && e.context === context)) return
    list.push({ listener, context })
    this.listeners.set(name, list)
  }

  /** Without a listener: every listener of the name. With a context: only that pairing. */
  removeEventListener(name: string, listener?: BusListener, context?: unknown): void {
    const list = this.listeners.get(name)
    if (!list) return
    if (!listener) {
      this.listeners.delete(name)
      return
    }
    const kept = list.filter(
      (e) => e.listener !== listener || (context !== undefined && e.context !== context),
    )
    if (kept.length) this.listeners.set(name, kept)
    else this.listeners.delete(name)
  }

  /** Without a name: every listener of every name. */
  clear(name?: string): void {
    if (name === undefined) this.listeners.clear()
    else this.listeners.delete(name)
  }

  listenerCount(name: string): number {
    return this.listeners.get(name)?.length ?? 0
  }

  /**
   * `extra === true` delivers at once; anything else goes through the throttle.
   * Answers whether the emission was delivered.
   */
  emit(name: string, payload?: unknown, extra?: unknown): boolean {
    if (extra !== true && !this.throttle.pass(name, payload)) return false
    // A copy, so listeners may remove themselves (or others) while being called.
    const list = this.listeners.get(name)
    if (!list) return true
    for (const { listener, context } of [...list]) {
      try {
        listener.call(context, payload, extra)
      } catch (error) {
        // One faulty listener must not silence the others.
        console.error(error)
      }
    }
    return true
  }

  /** Posts an action request; the records are deep-copied so handlers cannot touch the originals. */
  execute(actions: unknown, sourceId = '', appId?: string): boolean {
    const message: ActionMessage = {
      sprid: sourceId,
      appid: appId,
      data: actions == null ? actions : jsonData(actions),
    }
    return this.emit(ActionEvents.ACTION, message)
  }

  /** Messages are queued by the strip, never dropped: several sent at once all show. */
  message(text: string): boolean {
    return this.emit(MESSAGE_SEND, text, true)
  }

  running(spriteId: string, payload?: unknown): boolean {
    return this.emit(RUN_FUNCTION_PREFIX + spriteId, payload)
  }

  /**
   * Asks the action controller to merge `value` into the element's record.
   * `target` names the element so the controller can resolve it; without an
   * application id no controller accepts the request, hence the optional one.
   */
  reviewData(spriteId: string, value: unknown, appId?: string): boolean {
    const message: ActionMessage = {
      sprid: spriteId,
      data: { action: 'reviewData', target: spriteId, value },
    }
    if (appId !== undefined) message.appid = appId
    return this.emit(ActionEvents.ACTION, message)
  }
}

/** The one bus of the page, shared by every runtime application in it. */
export const eventBus = new EventBus()
