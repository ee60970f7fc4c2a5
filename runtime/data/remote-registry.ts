import { shallowReactive } from 'vue'
import { isPlainObject } from '../document'
import type { RequestCallback } from '../request'
import { RemoteSource, type RemoteDefinition, type SourceContext } from './remote-source'

export { createExtractRule } from '../extract'

// The page-wide registry: every application of the page shares its sources.
// Reactive at the first level, so views bound to a source id re-render
// when the source is registered; the sources themselves stay plain.

/** The map from id to source. */
export const remotes = shallowReactive<Record<string, RemoteSource>>({})
const order: RemoteSource[] = shallowReactive([])

/** The registered source for a definition's id, else a new one, listed and registered. */
export function add(
  definition: RemoteDefinition,
  appData: SourceContext | null = null,
): RemoteSource | null {
  if (!isPlainObject(definition)) return null
  if (definition.id && remotes[definition.id]) return remotes[definition.id]
  const source = new RemoteSource(definition, appData)
  remotes[source.id] = source
  order.push(source)
  return source
}

function remove(source: RemoteSource): void {
  source.destroy()
  delete remotes[source.id]
  const at = order.indexOf(source)
  if (at >= 0) order.splice(at, 1)
}

/** With an id: that source; with an address: every source of it; without: all. Answers the removed ids. */
export function del(idOrUrl?: string | null): string[] {
  const doomed =
    idOrUrl == null
      ? [...order]
      : remotes[idOrUrl]
        ? [remotes[idOrUrl]]
        : order.filter((source) => source.url === idOrUrl)
  for (const source of doomed) remove(source)
  return doomed.map((source) => source.id)
}

/** The source with that id, else (with `byUrl`) the first one with that address; null otherwise. */
export function getRemote(idOrUrl: unknown, byUrl = false): RemoteSource | null {
  if (typeof idOrUrl !== 'string') return null
  if (remotes[idOrUrl]) return remotes[idOrUrl]
  if (!byUrl) return null
  return order.find((source) => source.url === idOrUrl) ?? null
}

/** The sources in registration order. */
export function getList(): RemoteSource[] {
  return order
}

/**
 * A source named by id is requested. Otherwise the sources not yet answered
 * or last failed (every source with `force`) are taken: with an address,
 * only the first taken one of that address is requested, else all of them.
 */
export function requestData(
  force = false,
  idOrUrl?: string | null,
  callback?: RequestCallback,
): void {
  if (idOrUrl && remotes[idOrUrl]) {
    void remotes[idOrUrl].request(callback)
    return
  }
  const taken = order.filter((source) => force || source.status !== 'success' || !!source.err)
  if (idOrUrl) {
    void taken.find((source) => source.url === idOrUrl)?.request(callback)
    return
  }
  for (const source of taken) void source.request(callback)
}

/** Removes the listed sources, or every source without a list. */
export function clearRemote(ids?: string[]): void {
  if (!ids) {
    del()
    return
  }
  for (const id of ids) if (remotes[id]) remove(remotes[id])
}
