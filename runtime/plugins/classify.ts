export type ResourceKind = 'css' | 'img' | 'module' | 'nomodule' | 'script'

/** How an address is loaded, and the address actually fetched (prefix removed, query kept). */
export interface ResourceAddress {
  kind: ResourceKind
  href: string
}

const PREFIXES: ReadonlyArray<readonly [string, ResourceKind]> = [
  ['css!', 'css'],
  ['img!', 'img'],
  ['module!', 'module'],
  ['nomodule!', 'nomodule'],
]

const PICTURE_ENDINGS = new Set(['png', 'gif', 'jpg', 'svg', 'webp'])

/** An explicit prefix decides; otherwise the ending of the path without query or fragment. */
export function classifyAddress(url: string): ResourceAddress {
  for (const [prefix, kind] of PREFIXES) {
    if (url.startsWith(prefix)) return { kind, href: url.slice(prefix.length) }
  }
  const path = url.split(/[?#]/, 1)[0].toLowerCase()
  if (path.endsWith('.css')) return { kind: 'css', href: url }
  const dot = path.lastIndexOf('.')
  if (dot >= 0 && PICTURE_ENDINGS.has(path.slice(dot + 1))) return { kind: 'img', href: url }
  return { kind: 'script', href: url }
}
