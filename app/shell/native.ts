// Native mode: the desktop host injects its script bridge before any page
// script runs, so its presence is decided once at boot.
import { native } from './status'

/**
 * Global paths whose presence means a desktop host: our own bridge, and
 * WebView2's host channel for a Windows host that has not injected ours.
 */
export const BRIDGE_GLOBALS: readonly (readonly string[])[] = [['__paxelon'], ['chrome', 'webview']]

function lookup(root: unknown, path: readonly string[]): unknown {
  let value: any = root
  for (const key of path) {
    if (value === null || (typeof value !== 'object' && typeof value !== 'function'))
      return undefined
    value = value[key]
  }
  return value
}

export function hasBridge(win: unknown = globalThis): boolean {
  return BRIDGE_GLOBALS.some((path) => {
    const value = lookup(win, path)
    return value !== null && typeof value === 'object'
  })
}

export function initNative(win: unknown = globalThis): boolean {
  native.is = hasBridge(win)
  return native.is
}
