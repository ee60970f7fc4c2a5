import { isPlainObject } from '../../document'

/**
 * Deep copy of plain objects and lists; anything else (functions, class
 * instances such as ECharts graphics) is shared, so option fragments that
 * carry formatter functions survive the copy.
 */
export function cloneDeep<T>(value: T): T {
  if (Array.isArray(value)) return value.map((item) => cloneDeep(item)) as T
  if (isPlainObject(value)) {
    const out: Record<string, unknown> = {}
    for (const key of Object.keys(value)) out[key] = cloneDeep(value[key])
    return out as T
  }
  return value
}

/**
 * Merges `source` over `target` without touching either: objects key by key,
 * lists entry by entry, anything else replaced by the source. An undefined
 * source value leaves the target's value in place.
 */
export function deepMerge<T = any>(target: unknown, source: unknown): T {
  if (source === undefined) return cloneDeep(target) as T
  if (isPlainObject(target) && isPlainObject(source)) {
    const out = cloneDeep(target) as Record<string, unknown>
    for (const key of Object.keys(source)) out[key] = deepMerge(target[key], source[key])
    return out as T
  }
  if (Array.isArray(target) && Array.isArray(source)) {
    const out = cloneDeep(target) as unknown[]
    source.forEach((item, index) => {
      out[index] = deepMerge(target[index], item)
    })
    return out as T
  }
  return cloneDeep(source) as T
}
