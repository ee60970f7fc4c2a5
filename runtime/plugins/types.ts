import type { PluginLoader } from './loader'

/** A plugin: a function of (application, loader), or an object whose `install` is one. */
export type PluginFunction<A = unknown> = (app: A, loader: PluginLoader<A>) => unknown
export interface PluginObject<A = unknown> {
  install: PluginFunction<A>
  [key: string]: unknown
}
export type Plugin<A = unknown> = PluginFunction<A> | PluginObject<A>

/** What `useAsync` reads of a plugin record: the address(es) and the global name(s). */
export interface PluginSource {
  url?: string | string[]
  name?: string | string[]
  [key: string]: unknown
}
