import { toRaw } from 'vue'
import { jsonData } from '../document'
import type { ElementSummary, PageRecord, SpriteRecord } from '../document'
import type { ElementStore } from './element-store'

/**
 * The pages as a saved document holds them: each summary replaced by its
 * complete record (a group with its members' records, a sprite with its
 * component's defaults filled in). Saving clears the selection marks, on the
 * live records too.
 */
export function getModulesForSave(store: ElementStore): PageRecord[] {
  const pages: Array<Record<string, unknown>> = []
  for (const page of store.modules.list()) {
    const components: Array<Record<string, unknown>> = []
    for (const summary of members(page.components)) {
      const group = store.groups.get(summary.id)
      if (group) {
        group.selected = false
        const sprites = members(group.components).map((m) => spriteForSave(store, m.id))
        components.push({ ...toRaw(group), components: sprites.filter((s) => s !== null) })
        continue
      }
      const sprite = spriteForSave(store, summary.id)
      if (sprite) components.push(sprite)
    }
    pages.push({ ...toRaw(page), components })
  }
  return jsonData<PageRecord[]>(pages)
}

function spriteForSave(store: ElementStore, id: string): SpriteRecord | null {
  const sprite = store.getSprite(id)
  if (!sprite) return null
  sprite.selected = false
  return toRaw(sprite)
}

function members(list: unknown[]): ElementSummary[] {
  return toRaw(list) as ElementSummary[]
}
