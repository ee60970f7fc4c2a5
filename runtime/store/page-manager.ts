import { reactive } from 'vue'
import { ID_PREFIX, newId, nextPageTitle } from '../document'
import type { PageRecord } from '../document'
import { RecordMap } from './record-map'

/** Pages by id, in the order they were added. */
export class PageManager extends RecordMap<PageRecord> {
  /**
   * A live page: defaults, then the given fields. Members never come in with
   * the page: they join through the store so that every one gets a summary.
   */
  make(fields: Partial<PageRecord> = {}): PageRecord {
    const rest: Record<string, unknown> = { ...fields }
    delete rest.components
    return reactive({
      name: 'vx-module',
      type: 'content',
      title: nextPageTitle(),
      x: 0,
      y: 0,
      layout: null,
      ...rest,
      id: fields.id || newId(ID_PREFIX.page),
      components: [],
    }) as PageRecord
  }
}
