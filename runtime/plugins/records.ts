import { reactive } from 'vue'
import { ID_PREFIX, isPlainObject, jsonData, newId, type PluginRecord } from '../document'

function pluginDefaults(url: string): PluginRecord {
  return {
    id: newId(ID_PREFIX.plugin),
    name: '',
    title: '',
    url,
    password: '',
    version: '',
    uptime: Date.now(),
  }
}

/**
 * The project's plugin records (`pData`): a map by id and an observable list
 * in insertion order, holding the same live records.
 */
export class PluginRecords<D = unknown> {
  readonly appData: D
  readonly map = new Map<string, PluginRecord>()
  readonly list: PluginRecord[] = reactive([] as PluginRecord[])

  constructor(appData: D) {
    this.appData = appData
  }

  /** Completes the record with the defaults and stores a copy; returns the live record. */
  addPlugin(record: unknown): PluginRecord | null {
    if (isPlainObject(record) && typeof record.id === 'string' && this.map.has(record.id)) {
      console.warn('插件存在')
      return null
    }
    if (!isPlainObject(record) || typeof record.url !== 'string' || record.url === '') {
      console.warn('插件添加失败', record)
      return null
    }
    const copy = jsonData<Record<string, unknown>>(record)
    const full = pluginDefaults(record.url) as Record<string, unknown>
    for (const [key, value] of Object.entries(copy)) {
      if (value !== undefined && value !== null) full[key] = value
    }
    if (typeof full.id !== 'string' || full.id === '') full.id = newId(ID_PREFIX.plugin)
    const live = reactive(full) as PluginRecord
    this.map.set(live.id, live)
    this.list.push(live)
    return live
  }

  /** Removes the record with that id, else the first one with that address. */
  delPlugin(idOrUrl: string): PluginRecord | null {
    const record = this.map.get(idOrUrl) ?? this.list.find((item) => item.url === idOrUrl) ?? null
    if (!record) return null
    this.map.delete(record.id)
    const index = this.list.indexOf(record)
    if (index >= 0) this.list.splice(index, 1)
    return record
  }

  getPlugin(id: string): PluginRecord | null {
    return this.map.get(id) ?? null
  }

  getPluginList(): PluginRecord[] {
    return this.list
  }

  clearData(): void {
    this.map.clear()
    this.list.splice(0)
  }

  /** Plain copies of the records, in order, for the saved document. */
  getPluginsForSave(): PluginRecord[] {
    return jsonData<PluginRecord[]>(this.list)
  }
}
