import { onBeforeUnmount, onMounted } from 'vue'
import { eventBus, RUN_FUNCTION_PREFIX } from '../bus'

interface Runnable {
  cmdRunning?: (payload: unknown) => unknown
}

/**
 * While the box is mounted, every payload sent on the element's channel
 * reaches the inner component's exposed `cmdRunning`, when it has one.
 */
export function useRunChannel(id: string, target: () => unknown): void {
  const channel = RUN_FUNCTION_PREFIX + id
  const listener = (payload: unknown) => {
    const component = target() as Runnable | null
    if (typeof component?.cmdRunning === 'function') component.cmdRunning(payload)
  }
  onMounted(() => eventBus.addEventListener(channel, listener))
  onBeforeUnmount(() => eventBus.removeEventListener(channel, listener))
}
