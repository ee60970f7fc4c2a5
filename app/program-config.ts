// The configuration the program passes to `create`.
import type { ConfigOverrides } from './shell'
import type { AppSettings } from './settings'

/** Request headers; `timestamp` is read anew for every request. */
export function requestHeaders(now: () => number = Date.now): Record<string, unknown> {
  return {
    'Access-Control-Allow-Origin': '*',
    'Content-Type': 'application/json',
    version: '1.0',
    get timestamp() {
      return now()
    },
  }
}

export function programConfig(
  settings: AppSettings,
  now: () => number = Date.now,
): ConfigOverrides {
  return {
    system: { name: 'zve' },
    network: {
      host: settings.serviceHost,
      authKey: 'Authorization',
      responseType: 'json',
      method: 'POST',
      mock: false,
      headers: requestHeaders(now),
      mode: 'cors',
    },
    state: { code: { ok: 0, token: 100, error: 'error', reject: 10000 } },
  }
}
