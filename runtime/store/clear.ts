import { toRaw } from 'vue'
import type { ElementStore } from './element-store'
import { replaceMembers } from './members'

/** Removes the summaries of these ids from every page and group list. */
function dropMembers(store: ElementStore, ids: Set<string>): void {
  if (!ids.size) return
  for (const container of [...store.modules.list(), ...store.groups.list()]) {
    replaceMembers(container, (summary) => !ids.has(summary.id))
  }
}

/** `detach` false when the pages and groups go too: their lists need no editing then. */
export function clearSprites(store: ElementStore, detach = true): void {
  if (detach) dropMembers(store, new Set(store.sprites.map.keys()))
  for (const [id, record] of store.sprites.map) {
    store.stopWatch(id)
    // Emptied, not just dropped, so that whatever still holds the record lets go of
    // its data. Done on the raw object: these records are going, nothing should redraw.
    const raw = toRaw(record) as Record<string, unknown>
    for (const key of Object.keys(raw)) delete raw[key]
    store.elements.delete(id)
    store.esSimple.delete(id)
  }
  store.sprites.clear()
}

export function clearGroups(store: ElementStore, detach = true): void {
  if (detach) dropMembers(store, new Set(store.groups.map.keys()))
  for (const id of store.groups.map.keys()) {
    store.stopWatch(id)
    store.elements.delete(id)
    store.esSimple.delete(id)
  }
  store.groups.clear()
}

export function clearModules(store: ElementStore): void {
  for (const id of store.modules.map.keys()) store.elements.delete(id)
  store.modules.clear()
}
