import type { RemoteBodyEntry } from '../document'
import type { RequestObject } from './request-object'

/**
 * The page-wide table of request objects: id to object, plus (id, signature)
 * pairs in the order the objects were made.
 */
export const requestObjects = new Map<string, RequestObject>()
export const requestSignatures: Array<{ id: string; signature: string }> = []

/** The address followed by the body's JSON text, with all characters sorted into code order. */
export function requestSignature(url: unknown, body: unknown): string {
  return (String(url ?? '') + JSON.stringify(body || {})).split('').sort().join('')
}

function paramsKey(body: unknown): string {
  if (!Array.isArray(body)) return JSON.stringify(body || {})
  return JSON.stringify(body.map((entry: RemoteBodyEntry) => JSON.stringify(entry)).sort())
}

/**
 * Equal signatures also come from different addresses that are anagrams of
 * each other ("/ab" and "/ba"); only really equal requests share an object:
 * the same address and method, the same parameters in any order.
 */
export function sameRequest(
  a: { url: unknown; body: unknown; method?: unknown },
  b: { url: unknown; body: unknown; method?: unknown },
): boolean {
  return (
    String(a.url ?? '') === String(b.url ?? '') &&
    String(a.method ?? '').toLowerCase() === String(b.method ?? '').toLowerCase() &&
    paramsKey(a.body) === paramsKey(b.body)
  )
}

export function findRequest(
  signature: string,
  accept: (object: RequestObject) => boolean,
): RequestObject | null {
  for (const pair of requestSignatures) {
    if (pair.signature !== signature) continue
    const object = requestObjects.get(pair.id)
    if (object && accept(object)) return object
  }
  return null
}

export function listRequest(object: RequestObject, signature: string): void {
  requestObjects.set(object.id, object)
  requestSignatures.push({ id: object.id, signature })
}

export function forgetRequest(id: string): void {
  requestObjects.delete(id)
  const at = requestSignatures.findIndex((pair) => pair.id === id)
  if (at >= 0) requestSignatures.splice(at, 1)
}
