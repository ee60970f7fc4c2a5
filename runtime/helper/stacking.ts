import { toRaw } from 'vue'
import type { ElementSummary, GroupRecord, SpriteRecord } from '../document'
import type { ElementStore } from '../store'

export type ZDirection = 'up' | 'down' | 'top' | 'bottom'

const num = (value: unknown) => Number(value) || 0

/** The element's sprite or group record; pages are not elements. */
function elementOf(mData: ElementStore, id: string): SpriteRecord | GroupRecord | undefined {
  return mData.sprites.get(id) ?? mData.groups.get(id)
}

/** Moves the element's summary to `index` in its group's or page's member list. */
export function setIndex(mData: ElementStore, id: string, index: number): boolean {
  const record = elementOf(mData, id)
  if (!record) return false
  const container = record.gpid ? mData.groups.get(record.gpid) : mData.modules.get(record.mid)
  if (!container) return false
  const list = container.components
  const from = (toRaw(list) as ElementSummary[]).findIndex((s) => s.id === id)
  if (from < 0 || !Number.isInteger(index) || index < 0 || index >= list.length) return false
  if (from === index) return false
  const [summary] = list.splice(from, 1)
  list.splice(index, 0, summary)
  return true
}

/**
 * Restacks a top-level element among its page's top-level elements. True when
 * any `zIndex` changed; a sprite inside a group is left as it is.
 */
export function setZindex(mData: ElementStore, id: string, direction: ZDirection): boolean {
  const record = elementOf(mData, id)
  if (!record) {
    console.warn('元素不存在' + id)
    return false
  }
  if (!record.mid || !mData.modules.has(record.mid)) {
    console.warn('页面上找不到' + id)
    return false
  }
  const list = mData.getMyElements(record.mid, true).sort((a, b) => num(b.zIndex) - num(a.zIndex))
  const s = list.findIndex((r) => r.id === id)
  if (s < 0) return false
  const last = list.length - 1
  const swap = (other: SpriteRecord | GroupRecord) => {
    const z = other.zIndex
    other.zIndex = record.zIndex
    record.zIndex = z
  }
  switch (direction) {
    case 'up':
      if (s === 0) return false
      swap(list[s - 1])
      return true
    case 'down':
      if (s === last) return false
      swap(list[s + 1])
      return true
    case 'top':
      if (s === 0) return false
      record.zIndex = list[0].zIndex
      for (let i = 0; i < s; i++) list[i].zIndex = num(list[i].zIndex) - 1
      return true
    case 'bottom':
      if (s === last) return false
      record.zIndex = list[last].zIndex
      for (let i = s + 1; i <= last; i++) list[i].zIndex = num(list[i].zIndex) + 1
      return true
    default:
      return false
  }
}
