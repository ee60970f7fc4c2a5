import { isReactive } from 'vue'

// Data holders are the reactive objects whose `data` field carries the
// value: a remote source's `data` and the path holders of remote items.
const holders = new WeakSet<object>()

export function markDataHolder<T extends object>(holder: T): T {
  holders.add(holder)
  return holder
}

export function isDataHolder(value: unknown): value is { data?: unknown } {
  return typeof value === 'object' && value !== null && holders.has(value)
}

export function isReactiveObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && isReactive(value)
}

/** Null, undefined, empty text, 0, false: values that count as no data. */
export function isEmptyValue(value: unknown): boolean {
  return !value
}

/**
 * What a consumer of a resolved reference works with: a data holder's
 * `data` (undefined while it has none), a reactive object's non-empty
 * `data` field, or the resolution itself.
 */
export function unwrapData(value: unknown): unknown {
  if (isDataHolder(value)) return value.data
  if (isReactiveObject(value) && !isEmptyValue(value.data)) return value.data
  return value
}
