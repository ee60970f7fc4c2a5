// Sign-in expiry: an hour without any navigation signs the user out. The
// time of the last navigation is kept in local storage, so the clock also
// runs while the program is closed.
import { storageKey } from './config'
import { shellHooks } from './hooks'

/** Seconds between two navigations after which the sign-in lapses. */
export const KEEP_TIME = 3600

export interface ExpiryWorld {
  now(): number
  storage: Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>
  /** Local-storage key of the last navigation time. */
  key: string
  clearToken(): void
}

/** Runs the rule once; answers whether the sign-in was cleared. */
export function checkSignInExpiry(world: ExpiryWorld, keeptime = KEEP_TIME): boolean {
  const now = world.now()
  const stored = Number.parseInt(world.storage.getItem(world.key) ?? '', 10)
  const t0 = Number.isFinite(stored) ? stored : now
  if (now - t0 > keeptime * 1000) {
    world.clearToken()
    world.storage.removeItem(world.key)
    return true
  }
  world.storage.setItem(world.key, String(now))
  return false
}

export function pageBeginKey(): string {
  return storageKey('pageBeginTime')
}

/** The rule against the page's clock and storage. */
export function runSignInExpiry(): boolean {
  return checkSignInExpiry({
    now: () => Date.now(),
    storage: window.localStorage,
    key: pageBeginKey(),
    clearToken: () => shellHooks.clearToken(),
  })
}
