/**
 * Every copy of a document or record goes through here: text is parsed as
 * JSON (the text itself when it is not JSON), any other truthy value is
 * deep-copied through JSON, and a falsy value gives an empty object.
 */
export function jsonData<T = any>(value: unknown): T {
  if (typeof value === 'string') {
    if (value === '') return {} as T
    try {
      return JSON.parse(value) as T
    } catch {
      return value as T
    }
  }
  if (!value) return {} as T
  return JSON.parse(JSON.stringify(value)) as T
}

export function isPlainObject(value: unknown): value is Record<string, any> {
  if (value === null || typeof value !== 'object') return false
  const proto = Object.getPrototypeOf(value)
  return proto === Object.prototype || proto === null
}
