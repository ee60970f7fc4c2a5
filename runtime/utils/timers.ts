import { intervalId, timeoutId } from '../document'

type Handle = ReturnType<typeof setTimeout>

export interface TimerRegistry {
  /** Starts a timer under `id`, stopping an earlier one of the same id first; answers the id. */
  add(callback: () => void, ms?: number, id?: string): string
  /** Stops one timer; without an id, every timer of the registry. */
  del(id?: string | null): void
  has(id: string): boolean
  readonly size: number
}

/**
 * Every timer of the runtime lives in a registry under a name, so it can be
 * replaced or stopped, and the stage can stop them all when it unmounts.
 */
function createRegistry(
  start: (registry: Map<string, Handle>, callback: () => void, ms: number, id: string) => Handle,
  stop: (handle: Handle) => void,
  defaultMs: (ms: number | undefined) => number,
  defaultId: () => string,
): TimerRegistry {
  const timers = new Map<string, Handle>()
  // Default ids are random (time-based for one-shots) and could repeat within a
  // millisecond; a repeat must not silently stop the timer that holds it.
  const freshId = (): string => {
    const base = defaultId()
    let id = base
    for (let n = 1; timers.has(id); n++) id = `${base}_${n}`
    return id
  }
  const del = (id?: string | null): void => {
    if (id == null) {
      for (const handle of timers.values()) stop(handle)
      timers.clear()
      return
    }
    const handle = timers.get(id)
    if (handle === undefined) return
    stop(handle)
    timers.delete(id)
  }
  return {
    add(callback, ms, id = freshId()) {
      del(id)
      timers.set(id, start(timers, callback, defaultMs(ms), id))
      return id
    },
    del,
    has: (id) => timers.has(id),
    get size() {
      return timers.size
    },
  }
}

/** A registry of repeating timers (`ms` defaults to 1000). */
export function createIntervalRegistry(): TimerRegistry {
  return createRegistry(
    (_timers, callback, ms) => setInterval(callback, ms),
    (handle) => clearInterval(handle),
    (ms) => ms ?? 1000,
    intervalId,
  )
}

/** A registry of one-shot timers (`ms` 0 or absent means 1000); a fired timer leaves the registry. */
export function createTimeoutRegistry(): TimerRegistry {
  return createRegistry(
    (timers, callback, ms, id) => {
      const handle: Handle = setTimeout(() => {
        // Leave first, so the callback may schedule itself again under the same id.
        if (timers.get(id) === handle) timers.delete(id)
        callback()
      }, ms)
      return handle
    },
    (handle) => clearTimeout(handle),
    (ms) => ms || 1000,
    timeoutId,
  )
}

/** The page's repeating timers. */
export const interval = createIntervalRegistry()

/** The page's one-shot timers. */
export const timeout = createTimeoutRegistry()
