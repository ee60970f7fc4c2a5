import { reactive } from 'vue'
import { ID_PREFIX, QUERY_ITEM_ID, isPlainObject, jsonData, newId } from '../document'
import type { DataTrigger, GlobalDataItem } from '../document'
import { getUrlParam } from '../utils'
import type { RemoteSource } from './remote-source'

export const MISSING_NAME = '无效全局数据添加,必须要有名称'

/** What the manager needs from the application data. */
export interface GlobalContext {
  rData: { addRemote(definition: unknown): RemoteSource | null }
  watchDataTrigger(item: GlobalDataItem): unknown
}

function defaultTrigger(trigger: unknown): DataTrigger {
  const given = isPlainObject(trigger) ? trigger : {}
  return { operator: '' as never, value: '', action: '', actionValue: null, ...given }
}

/**
 * The global data items of one application, in insertion order. Items are
 * observable records, so a value changed in place (by an action or an editor)
 * re-renders whatever shows it and runs its trigger.
 */
export class GlobalDataManager {
  private readonly map: Record<string, GlobalDataItem> = reactive({})
  private readonly list: GlobalDataItem[] = reactive([])
  private readonly triggers = new Map<string, () => void>()

  constructor(readonly appData: GlobalContext) {}

  /** The address parameters first, then the document's items. */
  fillData(items: unknown): void {
    this.addGData({
      id: QUERY_ITEM_ID,
      name: 'url参数',
      type: 'temp',
      value: { data: getUrlParam() },
    })
    if (!Array.isArray(items)) return
    for (const item of items) this.addGData(item)
  }

  /** A complete item (with an `id`), or a value with a name, kind and trigger. */
  addGData(
    itemOrValue: unknown,
    name?: string,
    type = 'source',
    trigger?: DataTrigger | null,
  ): GlobalDataItem | false {
    let item: GlobalDataItem
    if (name === undefined && isPlainObject(itemOrValue) && itemOrValue.id) {
      const existing = this.map[itemOrValue.id]
      if (existing) return existing
      item = {
        name: '',
        type: 'source',
        value: '',
        ...itemOrValue,
        id: itemOrValue.id,
        uptime: itemOrValue.uptime ?? Date.now(),
        trigger: defaultTrigger(itemOrValue.trigger),
      }
    } else if (name) {
      item = {
        id: newId(ID_PREFIX.global),
        name,
        type,
        value: itemOrValue,
        uptime: Date.now(),
        trigger: defaultTrigger(trigger),
      }
    } else {
      console.warn(MISSING_NAME)
      return false
    }
    if (item.type === 'remote' && isPlainObject(item.value)) {
      const source = this.appData.rData.addRemote(item.value)
      item.value = source ? source.id : ''
    }
    this.map[item.id] = item
    this.list.push(item)
    const stored = this.map[item.id]
    const stop = this.appData.watchDataTrigger(stored)
    if (typeof stop === 'function') this.triggers.set(item.id, stop as () => void)
    return stored
  }

  /** Puts `item` in place of the stored item of its id (the trigger stays as it was loaded). */
  editGData(idOrItem: string | GlobalDataItem, item?: GlobalDataItem): GlobalDataItem | false {
    const next = typeof idOrItem === 'string' ? item : idOrItem
    const id = typeof idOrItem === 'string' ? idOrItem : idOrItem?.id
    if (!isPlainObject(next) || !id || !this.map[id]) return false
    const at = this.list.findIndex((entry) => entry.id === id)
    this.map[id] = next as GlobalDataItem
    this.list.splice(at, 1, next as GlobalDataItem)
    return this.list[at]
  }

  /** Removes the item; a remote source it names stays registered. */
  delGData(id: string): void {
    this.triggers.get(id)?.()
    this.triggers.delete(id)
    delete this.map[id]
    const at = this.list.findIndex((entry) => entry.id === id)
    if (at >= 0) this.list.splice(at, 1)
  }

  getGData(id: unknown): GlobalDataItem | null {
    return typeof id === 'string' ? (this.map[id] ?? null) : null
  }

  getGDataList(): GlobalDataItem[] {
    return this.list
  }

  /** The live map from id to item. */
  GData(): Record<string, GlobalDataItem> {
    return this.map
  }

  /** Saved form: temporary items dropped, incomplete triggers written as null. */
  getGDataForSave(): GlobalDataItem[] {
    return this.list
      .filter((item) => item.type !== 'temp')
      .map((item) => {
        const copy = jsonData<GlobalDataItem>(item)
        if (!copy.trigger || !copy.trigger.operator || !copy.trigger.action) copy.trigger = null
        return copy
      })
  }

  clearData(): void {
    for (const stop of this.triggers.values()) stop()
    this.triggers.clear()
    for (const id of Object.keys(this.map)) delete this.map[id]
    this.list.splice(0)
  }
}
