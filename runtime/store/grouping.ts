import { toRaw } from 'vue'
import { isGroupId } from '../document'
import type { ElementSummary, GroupRecord } from '../document'
import type { ElementStore } from './element-store'
import { replaceMembers } from './members'

const num = (value: unknown) => Number(value) || 0

/**
 * Groups top-level elements of a page. Groups among them are dissolved first
 * and their members take their place. Every id is checked before anything
 * changes, so a refused grouping leaves the page as it was.
 */
export function bindGroup(
  store: ElementStore,
  ids: string[] | string,
  pageId: string,
): GroupRecord | false {
  const wanted = [...new Set(Array.isArray(ids) ? ids : [ids])]
  const page = store.modules.get(pageId)
  const onPage = new Set(page ? topLevel(page.components).map((s) => s.id) : [])
  const missing = wanted.filter((id) => !onPage.has(id))
  if (!page || !wanted.length || missing.length) {
    console.warn(missing.join(',') + '元素无法组合')
    return false
  }

  const members: string[] = []
  for (const id of wanted) {
    if (!isGroupId(id) || !store.groups.has(id)) {
      members.push(id)
      continue
    }
    const released = unbindGroup(store, id, true)
    if (released) members.push(...released)
    else store.delElement(id, false) // an empty group has nothing to contribute
  }
  const records = [...new Set(members)].map((id) => store.sprites.get(id)).filter((r) => !!r)
  if (!records.length) return false

  let left = Infinity
  let top = Infinity
  let right = -Infinity
  let bottom = -Infinity
  for (const r of records) {
    left = Math.min(left, num(r.x))
    top = Math.min(top, num(r.y))
    right = Math.max(right, num(r.x) + num(r.width))
    bottom = Math.max(bottom, num(r.y) + num(r.height))
  }

  const leaving = new Set(records.map((r) => r.id))
  replaceMembers(page, (s) => !leaving.has(s.id))

  const group = store.newGroup(
    { x: left, y: top, width: right - left, height: bottom - top },
    pageId,
  ) as GroupRecord
  for (const r of records) {
    r.x = num(r.x) - left
    r.y = num(r.y) - top
    r.gpid = group.id
    r.hover = false
    r.selected = false
  }
  // One push for all: the group's summary watcher then runs once, not once per member.
  group.components.push(...summariesOf(store, records))
  group.selected = true
  return group
}

/**
 * Dissolves a group: elements stacked above it make room for its members,
 * the group goes, and the members return to page coordinates (and, with
 * `reattach`, to the page's list).
 */
export function unbindGroup(
  store: ElementStore,
  groupId: string,
  reattach: boolean,
): string[] | false {
  const group = store.groups.get(groupId)
  if (!group || !group.components?.length) return false
  store.stopWatch(groupId)

  const ids = topLevel(group.components).map((s) => s.id)
  const page = store.modules.get(group.mid)
  if (page) {
    const order = topLevel(page.components)
      .slice()
      .sort((a, b) => num(a.zIndex) - num(b.zIndex))
    const at = order.findIndex((s) => s.id === groupId)
    for (const summary of at < 0 ? [] : order.slice(at + 1)) {
      const record = store.elements.get(summary.id)
      if (record) record.zIndex = num(record.zIndex) + ids.length
    }
  }

  const { x, y } = group
  store.delElement(groupId, false)
  const members = ids.map((id) => store.sprites.get(id)).filter((r) => !!r)
  for (const record of members) {
    record.x = num(record.x) + num(x)
    record.y = num(record.y) + num(y)
    record.gpid = null
  }
  if (reattach && page) page.components.push(...summariesOf(store, members))
  else if (reattach) console.warn('模块添加元素数据失败')
  return ids
}

function summariesOf(store: ElementStore, records: Array<{ id: string }>): ElementSummary[] {
  return records.map((r) => store.esSimple.get(r.id)).filter((s) => !!s)
}

function topLevel(list: unknown[]): ElementSummary[] {
  return toRaw(list) as ElementSummary[]
}
