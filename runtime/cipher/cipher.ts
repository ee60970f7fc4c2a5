// The runtime's cipher interface: project documents leave the runtime as
// enciphered project files (".ymz") and come back through `decrypt`.
import { ID_PREFIX, randomId } from '../document/ids'
import { isPlainObject, jsonData } from '../document/json'
import { cipherReady, decryptText, encryptText } from './module'

export const INVALID_DATA = '数据格式无效'

export interface CopiedProject {
  id: string
  data: Record<string, any>
}

function toJsonText(value: unknown): string {
  let text: string | undefined
  try {
    text = JSON.stringify(value)
  } catch {
    text = undefined // cycles, BigInt
  }
  if (typeof text !== 'string') throw new Error(INVALID_DATA)
  return text
}

function parseJson(text: string): any {
  try {
    return JSON.parse(text)
  } catch {
    throw new Error(INVALID_DATA)
  }
}

function isBlob(value: unknown): value is Blob {
  if (typeof Blob !== 'undefined' && value instanceof Blob) return true
  const tag = Object.prototype.toString.call(value)
  return tag === '[object Blob]' || tag === '[object File]'
}

/**
 * Enciphers a text unchanged, or any other value written as JSON text.
 * Rejects "数据格式无效" for a value JSON cannot write (undefined, a function,
 * a cycle).
 */
export async function encrypt(value: unknown): Promise<Blob> {
  const text = typeof value === 'string' ? value : toJsonText(value)
  await cipherReady
  return new Blob([encryptText(text)], { type: 'application/octet-stream' })
}

/**
 * A text is parsed as JSON; a Blob is deciphered and its text parsed; a plain
 * object is returned as it is (not copied); anything else gives null.
 * Rejects "数据格式无效" for text that is not JSON, and
 * "项目文件无法解密：<reason>" for a file that cannot be deciphered.
 */
export async function decrypt(value: unknown): Promise<any> {
  if (typeof value === 'string') return parseJson(value)
  if (isBlob(value)) {
    const bytes = new Uint8Array(await value.arrayBuffer())
    await cipherReady
    return parseJson(decryptText(bytes))
  }
  if (isPlainObject(value)) return value
  return null
}

/**
 * A copy of a project under a new id ("A_" + 10 characters), with `fields`
 * written over it. Nothing given: null. Rejects "数据格式无效" when the value
 * does not hold a document. A plain object given here is copied, never changed.
 */
export async function copyData(
  value: unknown,
  fields?: Record<string, any>,
): Promise<CopiedProject | null> {
  if (value === undefined || value === null || value === '') return null
  const id = ID_PREFIX.project + randomId(10)
  const document = await decrypt(value)
  if (!isPlainObject(document)) throw new Error(INVALID_DATA)
  const data: Record<string, any> = document === value ? jsonData(document) : document
  data.id = id
  if (fields) Object.assign(data, fields)
  return { id, data }
}
