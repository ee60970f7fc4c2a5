import { getUrlParam } from '../runtime'

export const PCID_KEY = 'zve_pcid'

/** The id in the address ("?id=", or "#id=" when there is no query), else the one the studio stored. */
export function readProjectId(
  href: string = location.href,
  storage: Pick<Storage, 'getItem'> | null = globalThis.localStorage ?? null,
): string {
  const fromAddress = getUrlParam('id', true, href)
  if (fromAddress) return fromAddress
  const stored = storage?.getItem(PCID_KEY)
  if (!stored) return ''
  let value: unknown = stored
  try {
    value = JSON.parse(stored)
  } catch {
    // Stored as plain text: the text is the id.
  }
  return typeof value === 'string' ? value : ''
}
