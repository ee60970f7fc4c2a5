import { reactive, toRaw, watchEffect } from 'vue'
import { createSummary } from '../document'
import type { ElementSummary, GroupRecord, SpriteRecord } from '../document'

/** A new observable summary of a sprite or group. */
export function makeSummary(record: SpriteRecord | GroupRecord): ElementSummary {
  return reactive(createSummary(toRaw(record))) as ElementSummary
}

/**
 * Keeps `summary` in step with `record`. The effect reads only the summary's
 * own fields of the record (and a group's member ids), so moving, resizing or
 * restyling an element never runs it; a title, visibility or order change does.
 *
 * It runs synchronously: the store itself reads summaries right after an edit
 * (the next z-index, stacking and ungrouping sort by summary `zIndex`), and so
 * does the studio when it records a gesture, so a summary must never lag its
 * record, not even until the next tick. Writing an unchanged value is a no-op
 * for the reactivity system, so only real changes reach the summary's readers.
 */
export function watchSummary(
  record: SpriteRecord | GroupRecord,
  summary: ElementSummary,
): () => void {
  const rawSummary = toRaw(summary)
  return watchEffect(
    () => {
      summary.id = record.id
      summary.gpid = record.gpid ?? null
      summary.mid = record.mid
      summary.visible = record.visible
      summary.name = record.name
      summary.title = record.title
      summary.type = record.type
      summary.zIndex = record.zIndex
      if (record.type === 'group') {
        const members = (record as GroupRecord).components ?? []
        const ids = members.map((member) => member.id)
        if (!sameIds(rawSummary.components, ids)) summary.components = ids
      }
    },
    { flush: 'sync' },
  )
}

function sameIds(a: string[] | undefined, b: string[]): boolean {
  if (!a || a.length !== b.length) return false
  for (let i = 0; i < b.length; i++) if (a[i] !== b[i]) return false
  return true
}
