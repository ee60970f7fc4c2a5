import { computed, reactive } from 'vue'
import { isGlobalRef, isRemoteRef } from '../document'
import type { GlobalDataItem } from '../document'
import { isEmptyValue, markDataHolder } from './holders'
import { readLocalValue } from './local-value'
import { getByPath } from './path'
import { getRemote } from './remote-registry'
import { detachedScope } from './scope'

/** What resolving a reference needs from the application data. */
export interface ResolveContext {
  gData: { getGData(id: unknown): GlobalDataItem | null }
  /** Path holders, one per reference text. */
  filterDatas: Record<string, unknown>
  unwatch: Array<() => void>
}

/** "item?path": the item part, then the path up to any further question mark. */
const WITH_PATH = /^([^?]+)\?+([^?]+)/

/**
 * A holder whose `data` is always the value at `path` inside the named
 * remote item's source data; made once per reference text.
 */
function pathHolder(context: ResolveContext, reference: string, itemId: string, path: string) {
  const cached = context.filterDatas[reference]
  if (cached) return cached
  const { value: holder, stop } = detachedScope(() => {
    const value = computed(() => {
      const source = getRemote(context.gData.getGData(itemId)?.value)
      if (!source) return undefined
      const data = source.data
      return getByPath(isEmptyValue(data.data) ? data : data.data, path)
    })
    return markDataHolder(reactive({ data: value }))
  })
  context.filterDatas[reference] = holder
  context.unwatch.push(stop)
  return holder
}

/**
 * Resolves a data reference: a source id to the source's reactive `data`, a
 * global item id (optionally "?" and a path) to the item's value by kind;
 * anything else is a literal and resolves to itself.
 */
export function getDataSource(context: ResolveContext, reference: unknown): unknown {
  if (typeof reference !== 'string') return reference
  if (isRemoteRef(reference)) {
    const source = getRemote(reference)
    if (source) return source.data
  }
  const match = WITH_PATH.exec(reference)
  const itemId = match ? match[1] : reference
  const path = match ? match[2] : ''
  if (!isGlobalRef(itemId)) return reference
  const item = context.gData.getGData(itemId)
  if (!item) return reference

  switch (item.type) {
    case 'remote': {
      const source = getRemote(item.value)
      if (!source) return null
      return path ? pathHolder(context, reference, itemId, path) : source.data
    }
    case 'local':
      return readLocalValue(item.value, path)
    default:
      return path ? getByPath(item.value, path) : item.value
  }
}
