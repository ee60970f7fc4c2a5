import { isPlainObject } from '../document'

export const INVALID_DOCUMENT = '数据格式无效'

/**
 * A document from what a caller hands over: a plain object as is, JSON text
 * parsed. Anything else rejects.
 */
export async function toDocument(value: unknown): Promise<Record<string, any>> {
  if (isPlainObject(value)) return value
  if (typeof value === 'string') {
    let parsed: unknown
    try {
      parsed = JSON.parse(value)
    } catch {
      throw new Error(INVALID_DOCUMENT)
    }
    if (isPlainObject(parsed)) return parsed
    throw new Error(INVALID_DOCUMENT)
  }
  throw new Error(INVALID_DOCUMENT)
}
