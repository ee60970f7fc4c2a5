// Work the shell starts but other modules own: the local store, the service
// client, accounts and the studio. Each of those modules fills its slot when
// it lands; until then boot skips an empty slot, so nothing pretends to work.
import { event } from './event'
import { storageKey, myConfig } from './config'

export interface ShellHooks {
  /** Creates the local store with the key prefix, replays queued deep items, declares `items`. */
  createLocalStore?: (prefix: string, items: string[]) => void
  /** Recomputes the signed-in flag from the stored token. */
  verifyToken?: () => void
  /** Theme, config, deep items, the IndexedDB database and the table lists. */
  initData?: () => void
  /** Gives the service client its reply normaliser. */
  setResponseNormaliser?: () => void
  /** Registers the service endpoint table (`updata.assign`). */
  registerEndpoints?: () => void
  /** The "logout" command: sign out, go to the desk, run the callback. */
  logout?: (callback?: () => void) => void
  /** Tears the editor down before the studio route is left. */
  leaveStudio?: () => void
  /** Clears the sign-in token (the sign-in expiry calls it). */
  clearToken: () => void
}

/** Removes the stored token and announces it; the accounts module replaces this with its token's own `clear`. */
export function clearStoredToken(): void {
  window.localStorage.removeItem(storageKey(myConfig.network.authKey))
  event.emit('token-change', '')
}

export const shellHooks: ShellHooks = { clearToken: clearStoredToken }
