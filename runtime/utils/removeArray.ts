/**
 * Removes the first item whose `key` field equals `value` (or the first item
 * equal to `value` when `key` is empty). Answers the removed items, or false.
 */
export function removeArray<T>(
  list: T[],
  key: string | null | undefined,
  value: unknown,
): T[] | false {
  if (!Array.isArray(list)) return false
  const index = key
    ? list.findIndex((item) => item != null && (item as Record<string, unknown>)[key] === value)
    : list.indexOf(value as T)
  return index < 0 ? false : list.splice(index, 1)
}
