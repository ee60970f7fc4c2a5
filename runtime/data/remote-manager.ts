import { reactive } from 'vue'
import { isPlainObject } from '../document'
import type { RemoteRecord } from '../document'
import { createExtractRule, type DatasetRule } from '../extract'
import type { RequestCallback } from '../request'
import * as registry from './remote-registry'
import type { RemoteDefinition, RemoteSource, SourceContext } from './remote-source'

/**
 * The remote sources of one application: the ids it lists, in order. The
 * sources themselves live in the page-wide registry.
 */
export class RemoteSourcesManager {
  readonly list: string[] = reactive([])

  constructor(readonly appData: SourceContext | null) {}

  fillData(list: unknown): void {
    if (!Array.isArray(list)) return
    for (const definition of list) this.addRemote(definition)
  }

  /** The registered source of the definition's id, else a new source of this application. */
  addRemote(definition: unknown): RemoteSource | null {
    if (!isPlainObject(definition)) return null
    const known = definition.id ? registry.getRemote(definition.id) : null
    if (known) return known
    const source = registry.add(definition as RemoteDefinition, this.appData)
    if (source && !this.list.includes(source.id)) this.list.push(source.id)
    return source
  }

  /** Removes by id, or every source of that address, from the registry and the list. */
  delRemote(idOrUrl: string): void {
    for (const id of registry.del(idOrUrl)) {
      const at = this.list.indexOf(id)
      if (at >= 0) this.list.splice(at, 1)
    }
  }

  getRemote(idOrUrl: unknown, byUrl = false): RemoteSource | null {
    return registry.getRemote(idOrUrl, byUrl)
  }

  requestData(force = false, idOrUrl?: string | null, callback?: RequestCallback): void {
    registry.requestData(force, idOrUrl, callback)
  }

  createExtractRule(): DatasetRule {
    return createExtractRule()
  }

  /** The saved form of each listed source, in list order. */
  getRemoteList(): RemoteRecord[] {
    return this.list
      .map((id) => registry.remotes[id]?.getData())
      .filter((record): record is RemoteRecord => !!record)
  }

  clearData(): void {
    registry.clearRemote([...this.list])
    this.list.splice(0)
  }
}
