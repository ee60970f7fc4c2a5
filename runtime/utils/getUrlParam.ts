const PAIR = /([^?=&#]+)=([^?=&#]*)/g

function decodeValue(value: string): string {
  try {
    return decodeURIComponent(value)
  } catch {
    // A malformed escape keeps its raw form rather than failing the whole lookup.
    return value
  }
}

function currentHref(): string {
  return typeof location !== 'undefined' ? location.href : ''
}

/** The query part of `href`, or its fragment when the query is empty. */
function paramSource(href: string): string {
  const hashAt = href.indexOf('#')
  const beforeHash = hashAt < 0 ? href : href.slice(0, hashAt)
  const queryAt = beforeHash.indexOf('?')
  const query = queryAt < 0 ? '' : beforeHash.slice(queryAt + 1)
  if (query) return query
  return hashAt < 0 ? '' : href.slice(hashAt + 1)
}

function readParams(href: string, decode: boolean): Map<string, string> {
  const params = new Map<string, string>()
  for (const [, name, value] of paramSource(href).matchAll(PAIR)) {
    params.set(name, decode ? decodeValue(value) : value)
  }
  return params
}

/** The value of one address parameter ('' when absent). */
export function getUrlParam(name: string, decode?: boolean, href?: string): string
/** Every address parameter. */
export function getUrlParam(name?: null, decode?: boolean, href?: string): Record<string, string>
export function getUrlParam(
  name?: string | null,
  decode = true,
  href: string = currentHref(),
): string | Record<string, string> {
  const params = readParams(href, decode)
  if (name == null) return Object.fromEntries(params)
  return params.get(name) ?? ''
}
