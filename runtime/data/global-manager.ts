import { reactive } from 'vue'
import { ID_PREFIX, QUERY_ITEM_ID, isPlainObject, jsonData, newId } from '../document'
import type { GlobalDataItem } from '../document'
import { getUrlParam } from '../utils'

/** Global data items, in insertion order, with the page's address parameters first. */
export class GlobalDataManager {
  readonly GData: Record<string, GlobalDataItem> = reactive({})
  readonly list: GlobalDataItem[] = reactive([])

  constructor(readonly appData: unknown) {}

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

  addGData(item: unknown): GlobalDataItem | false {
    if (!isPlainObject(item)) return false
    const stored = reactive({
      id: newId(ID_PREFIX.global),
      name: '',
      type: 'source',
      value: '',
      uptime: Date.now(),
      trigger: null,
      ...item,
    }) as GlobalDataItem
    const existing = this.list.findIndex((i) => i.id === stored.id)
    if (existing >= 0) this.list.splice(existing, 1, stored)
    else this.list.push(stored)
    this.GData[stored.id] = stored
    return stored
  }

  editGData(idOrItem: string | GlobalDataItem, item?: GlobalDataItem): GlobalDataItem | false {
    const next = typeof idOrItem === 'string' ? item : idOrItem
    const id = typeof idOrItem === 'string' ? idOrItem : idOrItem?.id
    if (!next || !id || !this.GData[id]) return false
    const at = this.list.findIndex((i) => i.id === id)
    this.GData[id] = next
    this.list.splice(at, 1, next)
    return this.list[at]
  }

  delGData(id: string): void {
    delete this.GData[id]
    const at = this.list.findIndex((i) => i.id === id)
    if (at >= 0) this.list.splice(at, 1)
  }

  getGData(id: string): GlobalDataItem | null {
    return this.GData[id] ?? null
  }

  getGDataList(): GlobalDataItem[] {
    return this.list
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
    for (const id of Object.keys(this.GData)) delete this.GData[id]
    this.list.splice(0)
  }
}
