import { toRaw } from 'vue'
import { isPlainObject } from '../document'
import type { ElementSummary, SpriteRecord } from '../document'
import type { ElementStore } from './element-store'
import { makeSummary } from './summary-watch'

type Fields = Record<string, unknown>

/**
 * `addSprite` (componentName, fields) or `addSprite` (record, pageId, groupId).
 * In the record form the page and group arguments are the fields laid over
 * the record (`mid`, `gpid`).
 */
export function addSprite(
  store: ElementStore,
  source: unknown,
  pageOrFields?: string | Fields | null,
  groupId?: string | null,
): SpriteRecord | null {
  if (typeof source === 'string') {
    return addFromComponent(store, source, isPlainObject(pageOrFields) ? pageOrFields : {})
  }
  if (isPlainObject(source)) {
    const fields: Fields = {}
    if (typeof pageOrFields === 'string' && pageOrFields) fields.mid = pageOrFields
    if (groupId) fields.gpid = groupId
    return addFromRecord(store, source, fields)
  }
  console.warn('添加失败')
  return null
}

function addFromComponent(store: ElementStore, name: string, fields: Fields) {
  if (!store.isRegistered(name)) return null
  return place(
    store,
    store.sprites.make(store.component.getDefaultData(name, false), { name }, fields),
  )
}

function addFromRecord(store: ElementStore, source: Fields, fields: Fields) {
  const id = source.id
  const existing = typeof id === 'string' ? store.sprites.get(id) : undefined
  if (existing) {
    if (Object.keys(fields).length) moveInto(store, existing, fields)
    else console.warn('元素' + id + '已存在')
    return existing
  }
  if (typeof source.name !== 'string' || !source.name) {
    console.error('元素添加失败')
    return null
  }
  const defaults = store.component.getDefaultData(source.name, false)
  return place(store, store.sprites.make(defaults, source, fields))
}

/** Registers a new sprite and puts its summary in place; nothing stays behind on failure. */
function place(store: ElementStore, record: SpriteRecord): SpriteRecord | null {
  if (store.elements.has(record.id)) {
    console.warn('元素' + record.id + '已存在')
    return null
  }
  store.sprites.set(record)
  store.elements.set(record.id, record)
  if (!attachSprite(store, record)) {
    store.sprites.delete(record.id)
    store.elements.delete(record.id)
    store.esSimple.delete(record.id)
    return null
  }
  store.watchSimples(record)
  return record
}

/**
 * Gives the sprite its z-index and summary and appends the summary to its group
 * (created when unknown) or else its page (created when unknown).
 */
export function attachSprite(store: ElementStore, record: SpriteRecord | null | undefined) {
  if (!record) {
    console.warn('添加元素失败,无数据信息')
    return false
  }
  if (!record.mid) {
    console.warn('添加元素失败,无模块id')
    return false
  }
  if (!Number(record.zIndex)) record.zIndex = store.getMaxZIndex(record.mid) + 1
  let summary = store.esSimple.get(record.id)
  if (!summary) {
    summary = makeSummary(record)
    store.esSimple.set(record.id, summary)
  }
  const container = record.gpid
    ? (store.groups.get(record.gpid) ?? store.newGroup({ id: record.gpid }, record.mid))
    : (store.modules.get(record.mid) ?? store.newMoule({ id: record.mid }))
  if (!container) {
    console.warn('添加元素失败，无法加入组或模块')
    return false
  }
  store.appendElement(summary, container.id)
  return true
}

/**
 * Fields laid over a sprite that exists already. When they name another page
 * or group the summary follows, so the sprite is never listed in one place
 * while its record names another.
 */
function moveInto(store: ElementStore, record: SpriteRecord, fields: Fields) {
  const before = record.gpid || record.mid
  Object.assign(record, fields)
  const after = record.gpid || record.mid
  const summary = store.esSimple.get(record.id)
  if (summary && before !== after && listed(store, before, record.id)) {
    store.removeElement(record.id, before)
  }
  if (!summary || !listed(store, after, record.id)) attachSprite(store, record)
}

function listed(store: ElementStore, containerId: string | null | undefined, id: string) {
  const container = containerId ? store.container(containerId) : undefined
  const members = container ? (toRaw(container.components) as ElementSummary[]) : []
  return members.some((summary) => summary.id === id)
}
