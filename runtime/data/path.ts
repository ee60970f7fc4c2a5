/** Keys of a reference path: dot-separated, a bracketed position such as a[0] accepted too. */
export function pathKeys(path: string): string[] {
  return String(path)
    .replace(/\[(\d+)\]/g, '.$1')
    .split('.')
    .filter((key) => key !== '')
}

/** The value at `path` inside `value`, looked up key by key; undefined when a step is missing. */
export function getByPath(value: unknown, path: string): unknown {
  let current = value
  for (const key of pathKeys(path)) {
    if (current === null || typeof current !== 'object') return undefined
    current = (current as Record<string, unknown>)[key]
  }
  return current
}
