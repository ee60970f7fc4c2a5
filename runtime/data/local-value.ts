import { isPlainObject } from '../document'
import { getByPath } from './path'

function parseStored(text: string | null): unknown {
  if (text === null) return null
  try {
    return JSON.parse(text)
  } catch {
    return text
  }
}

function readCookie(name: string): string | null {
  if (typeof document === 'undefined') return null
  for (const pair of document.cookie.split(';')) {
    const at = pair.indexOf('=')
    if (at < 0 || pair.slice(0, at).trim() !== name) continue
    let value = pair.slice(at + 1).trim()
    try {
      value = decodeURIComponent(value)
    } catch {
      // A malformed escape is kept as written.
    }
    return value.replace(/^"(.*)"$/, '$1')
  }
  return null
}

function readStorage(kind: unknown, key: string): unknown {
  try {
    const storage = kind === 'session' ? sessionStorage : localStorage
    return parseStored(storage.getItem(key))
  } catch {
    return null
  }
}

/**
 * A "local" item's value, read afresh: a cookie as text, a storage entry
 * parsed as JSON (its text when it is not JSON); with a path, the value at
 * the path when the result is an object.
 */
export function readLocalValue(descriptor: unknown, path = ''): unknown {
  if (!isPlainObject(descriptor) || !descriptor.key) return null
  const key = String(descriptor.key)
  const result =
    descriptor.source === 'cookie' ? readCookie(key) : readStorage(descriptor.source, key)
  if (path && result !== null && typeof result === 'object') return getByPath(result, path)
  return result
}
