function paramValue(value: unknown): string {
  if (value == null) return ''
  // Nested values travel as JSON text rather than "[object Object]".
  return typeof value === 'object' ? JSON.stringify(value) : String(value)
}

/** `key=value` pairs, both URI-encoded, joined by "&"; '' for no object. */
export function jsonToParams(object?: Record<string, unknown> | null): string {
  if (object === null || typeof object !== 'object') return ''
  return Object.entries(object)
    .map(([key, value]) => encodeURIComponent(key) + '=' + encodeURIComponent(paramValue(value)))
    .join('&')
}
