import dayjs from 'dayjs'

/** `func` names a formatter; "dayjs" formats a date with the pattern in `rule`. */
export interface FieldFormat {
  func?: string
  rule?: string
}

/** One named value picked from an answer. */
export interface FieldRule {
  name?: string
  path?: string
  /** Read inside each element when the value at `path` is a list. */
  mapKey?: string
  format?: FieldFormat | null
  /** Stored by the rule editor; nothing reads it. */
  keyname?: string
}

function formatValue(value: unknown, format?: FieldFormat | null): unknown {
  if (!format || format.func !== 'dayjs') return value
  // Nothing to format: a missing value stays missing instead of becoming "Invalid Date".
  if (value === null || value === undefined || value === '') return value
  return dayjs(value as string | number | Date).format(format.rule)
}

function isEmpty(value: unknown): boolean {
  return value === null || value === undefined || value === ''
}

/**
 * The value at the dot-separated `path` inside `answer` (null when a step is
 * missing); with `mapKey` and a list there, each element read at `mapKey`.
 */
export function readValue(
  answer: unknown,
  path?: string,
  mapKey?: string,
  format?: FieldFormat | null,
): unknown {
  if (!path) return formatValue(answer, format)
  let current: unknown = answer
  for (const key of String(path).split('.')) {
    if (isEmpty(current)) return null
    const next = (current as Record<string, unknown>)[key]
    if (next === undefined) return null
    current = next
  }
  if (mapKey && Array.isArray(current)) {
    return current.map((element) => readValue(element, mapKey, '', format))
  }
  return formatValue(current, format)
}
