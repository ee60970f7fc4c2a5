// Build-time settings (Vite environment variables). None are secrets: they
// end up in the page. Empty values switch the feature off.

export interface AppSettings {
  /** Base address of the account service, e.g. "https://api.example.com". */
  serviceHost: string
  /** Address of an outside analytics script; "{siteId}" in it is replaced by the site id. */
  analyticsSrc: string
  analyticsSiteId: string
}

function text(value: unknown): string {
  return typeof value === 'string' ? value.trim() : ''
}

export function readSettings(env: Record<string, unknown> = import.meta.env): AppSettings {
  return {
    serviceHost: text(env.VITE_SERVICE_HOST),
    analyticsSrc: text(env.VITE_ANALYTICS_SRC),
    analyticsSiteId: text(env.VITE_ANALYTICS_SITE_ID),
  }
}

export const appSettings: AppSettings = readSettings()
