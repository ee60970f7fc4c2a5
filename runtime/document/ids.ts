// Identifiers: a fixed prefix and a random part drawn from a 64-character alphabet.

const ALPHABET = '0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-'

export const ID_PREFIX = {
  project: 'A_',
  page: 'mdu_',
  group: 'group_',
  sprite: 'sprite_',
  action: 'AC_',
  global: 'GD_',
  remote: 'RD_',
  plugin: 'PD_',
  request: 'R_',
} as const

export const DEFAULT_PAGE_ID = 'default'
export const QUERY_ITEM_ID = 'GD_query'

/** `length` characters from the cryptographic random source; each byte keeps its low 6 bits. */
export function randomId(length = 21): string {
  const bytes = crypto.getRandomValues(new Uint8Array(length))
  let id = ''
  for (const byte of bytes) id += ALPHABET[byte & 63]
  return id
}

/** A record id: prefix + 10 random characters. */
export function newId(prefix: string): string {
  return prefix + randomId(10)
}

/** 32 lower-case hexadecimal digits (not cryptographic). */
export function guid(): string {
  let out = ''
  for (let i = 0; i < 8; i++) {
    out += Math.floor((1 + Math.random()) * 0x10000)
      .toString(16)
      .slice(-4)
  }
  return out
}

export function intervalId(): string {
  return 'it_' + randomId(7)
}

export function timeoutId(): string {
  return 'id_' + Date.now() + Math.floor(Math.random() * 1000)
}

export function isGroupId(id: unknown): boolean {
  return typeof id === 'string' && id.startsWith(ID_PREFIX.group)
}

const GLOBAL_REF = /^GD_\S{10}$/
const REMOTE_REF = /^RD_\S{10}$/

/** "GD_" + 10 non-blank characters, or "GD_query" (the path after "?" is not part of the test). */
export function isGlobalRef(value: unknown): value is string {
  return typeof value === 'string' && (value === QUERY_ITEM_ID || GLOBAL_REF.test(value))
}

export function isRemoteRef(value: unknown): boolean {
  return typeof value === 'string' && REMOTE_REF.test(value)
}

/** A data reference: a remote id, or a global item id optionally followed by "?" and a path. */
export function isDataRef(value: unknown): value is string {
  if (typeof value !== 'string') return false
  if (isRemoteRef(value)) return true
  return isGlobalRef(value.split('?')[0])
}
