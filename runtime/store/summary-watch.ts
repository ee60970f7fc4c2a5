import { effect, reactive, stop, toRaw } from 'vue'
import { createSummary } from '../document'
import type { ElementSummary, GroupRecord, SpriteRecord } from '../document'

/** A new observable summary of a sprite or group. */
export function makeSummary(record: SpriteRecord | GroupRecord): ElementSummary {
  return reactive(createSummary(toRaw(record))) as ElementSummary
}

/**
 * Keeps `summary` in step with `record`; returns the function that stops it.
 *
 * The effect reads only the summary's own fields of the record (and a group's
 * member ids), so moving, resizing or restyling an element never runs it; a
 * title, visibility or order change does. Writing an unchanged value is a
 * no-op for the reactivity system, so only real changes reach readers.
 *
 * It runs synchronously, the moment a field changes: the store reads
 * summaries right after an edit (the next z-index, stacking, the ungrouping
 * sort) and so does the studio when it records a gesture, so a summary must
 * never lag its record, not even until the next tick. A bare effect rather
 * than `watchEffect`: same synchronous behaviour, a third of the set-up cost,
 * which counts when a project loads thousands of elements.
 */
export function watchSummary(
  record: SpriteRecord | GroupRecord,
  summary: ElementSummary,
): () => void {
  // Dropped on stop, so a stopped effect kept by its scope holds no record.
  let pair: [SpriteRecord | GroupRecord, ElementSummary] | null = [record, summary]
  const runner = effect(() => {
    if (pair) copyFields(pair[0], pair[1])
  })
  return () => {
    stop(runner)
    pair = null
  }
}

const FIELDS = ['id', 'mid', 'visible', 'name', 'title', 'type', 'zIndex'] as const

/**
 * Reads every summary field of the record (that is what the effect tracks) but
 * writes only those that differ: a write through a proxy costs far more than
 * a comparison, and most runs change one field.
 */
function copyFields(record: SpriteRecord | GroupRecord, summary: ElementSummary) {
  const raw = toRaw(summary) as unknown as Record<string, unknown>
  const target = summary as unknown as Record<string, unknown>
  for (const key of FIELDS) {
    const value = record[key]
    if (!Object.is(raw[key], value)) target[key] = value
  }
  const gpid = record.gpid ?? null
  if (raw.gpid !== gpid) summary.gpid = gpid
  if (record.type !== 'group') return
  const ids = ((record as GroupRecord).components ?? []).map((member) => member.id)
  if (!sameIds(raw.components as string[] | undefined, ids)) summary.components = ids
}

function sameIds(a: string[] | undefined, b: string[]): boolean {
  if (!a || a.length !== b.length) return false
  for (let i = 0; i < b.length; i++) if (a[i] !== b[i]) return false
  return true
}
