import { eventBus, RUN_FUNCTION_PREFIX } from '../bus'

interface Runnable {
  cmdRunning?: (payload: unknown) => unknown
}

export interface RunChannel {
  open(): void
  close(): void
}

/**
 * While open, every payload sent on the element's channel reaches the inner
 * component's exposed `cmdRunning`, when it has one. The box opens it when
 * mounted and closes it before unmounting, from its own lifecycle hooks:
 * one pair of hooks per box instead of two counts when thousands mount.
 */
export function runChannel(id: string, target: () => unknown): RunChannel {
  const channel = RUN_FUNCTION_PREFIX + id
  const listener = (payload: unknown) => {
    const component = target() as Runnable | null
    if (typeof component?.cmdRunning === 'function') component.cmdRunning(payload)
  }
  return {
    open: () => eventBus.addEventListener(channel, listener),
    close: () => eventBus.removeEventListener(channel, listener),
  }
}
