import { loadResource, type ResourceLoader } from './load-resource'
import type { PluginSource } from './types'

export interface PluginLoaderOptions {
  /** Where plugin scripts define their globals; the page's window by default. */
  win?: object
  /** The document plugin resources are loaded into; the page's document by default. */
  doc?: Document
  /** Replaces the address loader (tests). */
  load?: ResourceLoader
}

function toList(value: unknown): string[] {
  const list = Array.isArray(value) ? value : [value]
  return list.filter((item): item is string => typeof item === 'string' && item !== '')
}

/**
 * Applies plugins to an application: directly (`use`) or from the scripts a
 * project lists (`useAsync`, `useAsyncLoad`). A failed load rejects with the
 * list of the addresses that failed, as the record wrote them.
 */
export class PluginLoader<A = unknown> {
  readonly app: A
  /** Plugins keep their own panel state here. */
  panel: Record<string, unknown> = {}
  private readonly win: object
  private readonly load: ResourceLoader

  constructor(app: A, options: PluginLoaderOptions = {}) {
    this.app = app
    this.win = options.win ?? globalThis
    const doc = options.doc
    this.load = options.load ?? ((url) => loadResource(url, doc ?? document))
  }

  use(plugin: unknown): void {
    if (typeof plugin === 'function') {
      plugin(this.app, this)
    } else if (plugin && typeof plugin === 'object') {
      const install = (plugin as { install?: unknown }).install
      if (typeof install === 'function') install.call(plugin, this.app, this)
    }
  }

  async useAsync(record: PluginSource): Promise<void> {
    const urls = toList(record?.url)
    const results = await Promise.all(urls.map((url) => this.load(url)))
    const failed = results.filter((result) => !result.ok).map((result) => result.url)
    if (failed.length) throw failed
    for (const name of toList(record?.name)) {
      const value = (this.win as Record<string, unknown>)[name]
      if (value === undefined) {
        // The script loaded but defined nothing under that name: it does nothing.
        console.warn('插件全局变量不存在:' + name)
        continue
      }
      try {
        this.use(value)
      } catch (error) {
        console.error(error)
        throw urls
      }
    }
  }

  /** All records at once; rejects with the addresses of the first record that fails. */
  async useAsyncLoad(records: unknown): Promise<void> {
    if (!Array.isArray(records)) return
    await Promise.all(records.map((record) => this.useAsync(record as PluginSource)))
  }
}
