// The console handle `window.A`: the service client, the local-data facade
// and the application, plus the shell objects that make a session
// inspectable from the console. Modules add their part as they start.
import type { App } from 'vue'

export interface DebugHandle {
  updata?: unknown
  db?: unknown
  app?: App
  [name: string]: unknown
}

declare global {
  interface Window {
    A?: DebugHandle
  }
}

export function exposeDebug(fields: DebugHandle): DebugHandle {
  const handle = (window.A ??= {})
  Object.assign(handle, fields)
  return handle
}
