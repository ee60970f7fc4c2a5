import { toRaw } from 'vue'
import type { ElementSummary } from '../document'
import type { ElementStore } from './element-store'
import type { Container } from './types'

function memberIds(container: Container): string[] {
  return (toRaw(container.components) as ElementSummary[]).map((summary) => summary.id)
}

/** A sprite, or a group (with `deep`, its members too). */
export function delElement(store: ElementStore, id: string, deep: boolean): boolean {
  const group = store.groups.get(id)
  if (!group) return delSprite(store, id, deep)
  if (deep) delSprite(store, memberIds(group), true)
  store.stopWatch(id)
  if (group.mid) store.removeElement(id, group.mid)
  store.groups.delete(id)
  store.elements.delete(id)
  store.esSimple.delete(id)
  return true
}

/** Takes sprites off their group's or page's list; `deep` also drops the records. */
export function delSprite(store: ElementStore, ids: string | string[], deep: boolean): boolean {
  let done = true
  for (const id of Array.isArray(ids) ? ids : [ids]) {
    const record = store.sprites.get(id)
    if (!record) {
      console.warn('删除模块内元素失败')
      done = false
      continue
    }
    const containerId = record.gpid || record.mid
    if (containerId) store.removeElement(id, containerId)
    if (!deep) continue
    store.stopWatch(id)
    store.sprites.delete(id)
    store.elements.delete(id)
    store.esSimple.delete(id)
  }
  return done
}

/** A page; with `deep`, its top-level elements first. */
export function delModule(store: ElementStore, id: string, deep: boolean): boolean {
  const page = store.modules.get(id)
  if (!page) return false
  if (deep) for (const memberId of memberIds(page)) delElement(store, memberId, true)
  store.modules.delete(id)
  store.elements.delete(id)
  return true
}
