// The shell's configuration: five sections whose keys an `init` call
// overrides one by one, so a caller names only the keys it changes.

export interface SystemConfig {
  /** Prefix of every local-storage key (name + "_") and of the token key. */
  name: string
  [key: string]: unknown
}

export interface NetworkConfig {
  /** Base address of the account service; empty means no service. */
  host: string
  /** Request header name and the token key's suffix. */
  authKey: string
  responseType: string
  method: string
  /** Canned replies instead of requests. */
  mock: boolean
  headers?: Record<string, unknown>
  mode?: RequestMode
  [key: string]: unknown
}

export interface ReplyCodes {
  ok: number
  /** Sign-in expired. */
  token: number
  error: string
  /** Codes above this one reject. */
  reject?: number
}

export interface StateConfig {
  code: ReplyCodes
  [key: string]: unknown
}

export interface ShellConfig {
  system: SystemConfig
  network: NetworkConfig
  state: StateConfig
  frame: Record<string, unknown>
  style: Record<string, unknown>
}

export type ConfigOverrides = { [S in keyof ShellConfig]?: Partial<ShellConfig[S]> }

export const CONFIG_SECTIONS = ['system', 'network', 'state', 'frame', 'style'] as const

function defaults(): ShellConfig {
  return {
    system: { name: 'wapp' },
    network: {
      host: '',
      authKey: 'Authorization',
      responseType: 'json',
      method: 'POST',
      mock: false,
    },
    state: { code: { ok: 2000, token: 1000, error: 'error' } },
    frame: {},
    style: {},
  }
}

export interface MyConfig extends ShellConfig {
  /** Merges each section of `overrides` over the current values, key by key. */
  init(overrides?: ConfigOverrides | null): MyConfig
  /** Back to the defaults (tests). */
  reset(): MyConfig
}

function assignSections(target: ShellConfig, source: ConfigOverrides | null | undefined): void {
  if (!source || typeof source !== 'object') return
  for (const section of CONFIG_SECTIONS) {
    const values = source[section]
    if (!values || typeof values !== 'object') continue
    const into = target[section] as Record<string, unknown>
    // Plain assignment keeps values by reference: the request headers carry a
    // getter (a fresh timestamp per request) that a copy would freeze.
    for (const key of Object.keys(values)) into[key] = (values as Record<string, unknown>)[key]
  }
}

export const myConfig: MyConfig = Object.defineProperties(defaults() as MyConfig, {
  init: {
    value(this: MyConfig, overrides?: ConfigOverrides | null) {
      assignSections(this, overrides)
      return this
    },
  },
  reset: {
    value(this: MyConfig) {
      const fresh = defaults()
      for (const section of CONFIG_SECTIONS)
        (this as ShellConfig)[section] = fresh[section] as never
      return this
    },
  },
})

/** The local-storage key of a shell item: system name + "_" + item. */
export function storageKey(item: string): string {
  return myConfig.system.name + '_' + item
}
