import { reactive } from 'vue'
import { ID_PREFIX, isPlainObject, jsonData, newId } from '../document'
import type { RemoteRecord } from '../document'

/** The remote-source definitions of this application, in list order. */
export class RemoteSourcesManager {
  readonly sources: Record<string, RemoteRecord> = reactive({})
  readonly list: string[] = reactive([])

  constructor(readonly appData: unknown) {}

  fillData(list: unknown): void {
    if (!Array.isArray(list)) return
    for (const definition of list) this.addRemote(definition)
  }

  addRemote(definition: unknown): RemoteRecord | null {
    if (!isPlainObject(definition)) return null
    if (definition.id && this.sources[definition.id]) return this.sources[definition.id]
    const defaults = { url: '', body: '', method: '', itval: 0, extractRule: '' }
    const source = reactive(Object.assign(defaults, jsonData(definition))) as RemoteRecord
    source.id ||= newId(ID_PREFIX.remote)
    this.sources[source.id] = source
    if (!this.list.includes(source.id)) this.list.push(source.id)
    return source
  }

  /** Removes by id, or every source of that address. */
  delRemote(idOrUrl: string): void {
    const ids = this.sources[idOrUrl]
      ? [idOrUrl]
      : this.list.filter((id) => this.sources[id]?.url === idOrUrl)
    for (const id of ids) {
      delete this.sources[id]
      const at = this.list.indexOf(id)
      if (at >= 0) this.list.splice(at, 1)
    }
  }

  getRemote(idOrUrl: string, byUrl = false): RemoteRecord | null {
    if (this.sources[idOrUrl]) return this.sources[idOrUrl]
    if (!byUrl) return null
    const id = this.list.find((i) => this.sources[i]?.url === idOrUrl)
    return id ? this.sources[id] : null
  }

  /** Saved form of each listed source, in list order. */
  getRemoteList(): RemoteRecord[] {
    return this.list.map((id) => {
      const { url, body, method, itval, extractRule } = this.sources[id]
      return {
        id,
        url,
        body: body || '',
        method: method || '',
        itval: itval || 0,
        extractRule: extractRule || '',
      }
    })
  }

  clearData(): void {
    for (const id of Object.keys(this.sources)) delete this.sources[id]
    this.list.splice(0)
  }
}
