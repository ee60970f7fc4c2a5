import { isPlainObject } from '../document'
import { decrypt, INVALID_DATA } from '../cipher'

export const INVALID_DOCUMENT = INVALID_DATA

/**
 * A document from what a caller hands over: a plain object as is, JSON text
 * parsed, a project file deciphered. Anything else (a number, a list) rejects.
 */
export async function toDocument(value: unknown): Promise<Record<string, any>> {
  const doc = await decrypt(value)
  if (isPlainObject(doc)) return doc
  throw new Error(INVALID_DOCUMENT)
}
