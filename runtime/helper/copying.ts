import { toRaw } from 'vue'
import { isDataRef, jsonData } from '../document'
import type { ElementSummary, GroupRecord, SpriteRecord } from '../document'
import type { ElementStore } from '../store'

type Copy = Record<string, any>

const num = (value: unknown) => Number(value) || 0

function titled(record: object): Copy {
  const copy = jsonData<Copy>(toRaw(record))
  copy.title = (copy.title ?? '') + '_c'
  return copy
}

function memberRecords(mData: ElementStore, group: GroupRecord): SpriteRecord[] {
  const ids = (toRaw(group.components) as ElementSummary[]).map((s) => s.id)
  return ids.map((id) => mData.getSprite(id)).filter((r) => r !== null)
}

function copySprite(sprite: SpriteRecord, clean: boolean): Copy {
  const copy = titled(sprite)
  if (!clean) return copy
  for (const key of ['id', 'gpid', 'mid', 'zIndex', 'lock', 'bind']) delete copy[key]
  if (isDataRef(copy.data)) copy.data = ''
  copy.events = []
  return copy
}

/**
 * A detached copy of a sprite or group ("_c" added to titles). A group's copy
 * holds copies of its members. `clean` strips what ties the copy to this
 * project, so it can be kept as a reusable data set.
 */
export function copy(mData: ElementStore, id: string, clean = false): Copy | null {
  const sprite = mData.getSprite(id)
  if (sprite) return copySprite(sprite, clean)
  const group = mData.groups.get(id)
  if (!group) return null
  const result = titled(group)
  if (clean) for (const key of ['id', 'gpid', 'mid', 'zIndex']) delete result[key]
  result.components = memberRecords(mData, group).map((m) => copySprite(m, clean))
  return result
}

/**
 * Adds a copy of a sprite or group to the store, with `fields` laid over it.
 * A group's members are copied in stacking order just above the new group.
 */
export function copyAdd(
  mData: ElementStore,
  id: string,
  fields: Record<string, unknown> = {},
  groupId: string | null = null,
): SpriteRecord | GroupRecord | null {
  const sprite = mData.sprites.get(id)
  if (sprite) {
    const copied = titled(sprite)
    delete copied.id
    delete copied.zIndex
    Object.assign(copied, fields)
    return mData.addSprite(copied, copied.mid, groupId)
  }
  const group = mData.groups.get(id)
  if (!group) return null
  const copied = titled(group)
  delete copied.id
  delete copied.zIndex
  Object.assign(copied, fields)
  const members = memberRecords(mData, group).sort((a, b) => num(a.zIndex) - num(b.zIndex))
  const made = mData.newGroup(copied, copied.mid)
  if (!made) return null
  members.forEach((member, i) => {
    const placement = { mid: made.mid, gpid: made.id, zIndex: num(made.zIndex) + 1 + i }
    copyAdd(mData, member.id, placement, made.id)
  })
  return made
}
