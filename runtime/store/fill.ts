import { DEFAULT_PAGE_ID, isPlainObject, jsonData } from '../document'
import type { ElementStore } from './element-store'

/**
 * Loads the pages of a document: each page, then its members in order; a
 * group brings its own members, which join it. A list without a usable page
 * leaves one empty page "default".
 */
export function fillData(store: ElementStore, pages: unknown): void {
  if (Array.isArray(pages) && pages.length) {
    // Records must not share nested objects with the caller's document.
    for (const page of jsonData<unknown[]>(pages)) {
      if (isPlainObject(page)) fillPage(store, page)
    }
  }
  if (!store.modules.size) store.newMoule({ id: DEFAULT_PAGE_ID })
}

function fillPage(store: ElementStore, page: Record<string, any>) {
  const { components, ...fields } = page
  // A page id met twice still gets its members: they join the page loaded first.
  const mid: string | undefined = store.newMoule(fields)?.id ?? fields.id
  if (!mid || !Array.isArray(components)) return
  for (const member of components) {
    if (!isPlainObject(member) || member.type !== 'group') {
      if (isPlainObject(member)) member.gpid = null // our own copy: no need to spread it
      store.addSprite(member, mid)
      continue
    }
    const { components: sprites, ...group } = member
    const gpid: string | undefined = store.newGroup(group, mid)?.id ?? group.id
    if (!gpid || !Array.isArray(sprites)) continue
    for (const sprite of sprites) store.addSprite(sprite, mid, gpid)
  }
}
