import { toRaw } from 'vue'
import { isPlainObject } from '../document'

/**
 * Deep copy of a component definition. Definitions hold functions (setup,
 * render), so a JSON round trip would lose them: plain objects and arrays are
 * copied, functions and other objects are shared.
 */
export function cloneDefinition<T>(value: T): T {
  return copy(value, new WeakMap()) as T
}

function copy(value: unknown, seen: WeakMap<object, unknown>): unknown {
  if (value === null || typeof value !== 'object') return value
  const raw = toRaw(value)
  const known = seen.get(raw)
  if (known) return known
  if (Array.isArray(raw)) {
    const out: unknown[] = []
    seen.set(raw, out)
    for (const item of raw) out.push(copy(item, seen))
    return out
  }
  if (!isPlainObject(raw)) return raw
  const out: Record<string | symbol, unknown> = {}
  seen.set(raw, out)
  for (const key of Reflect.ownKeys(raw)) {
    if (Object.prototype.propertyIsEnumerable.call(raw, key))
      out[key] = copy((raw as any)[key], seen)
  }
  return out
}
