import { describe, expect, it, vi } from 'vitest'
import { checkSignInExpiry, KEEP_TIME, type ExpiryWorld } from './expiry'

const KEY = 'zve_pageBeginTime'
const T0 = 1_700_000_000_000

function world(now: number, stored?: string) {
  const items = new Map<string, string>()
  if (stored !== undefined) items.set(KEY, stored)
  const clearToken = vi.fn()
  const w: ExpiryWorld = {
    now: () => now,
    key: KEY,
    clearToken,
    storage: {
      getItem: (k) => items.get(k) ?? null,
      setItem: (k, v) => void items.set(k, v),
      removeItem: (k) => void items.delete(k),
    },
  }
  return { w, items, clearToken }
}

describe('sign-in expiry', () => {
  it('keeps an hour-long gap in seconds', () => {
    expect(KEEP_TIME).toBe(3600)
  })

  it.each([
    { gap: 3599, expired: false },
    { gap: 3600, expired: false },
    { gap: 3601, expired: true },
  ])('a navigation $gap s after the previous one: expired $expired', ({ gap, expired }) => {
    const now = T0 + gap * 1000
    const { w, items, clearToken } = world(now, String(T0))
    expect(checkSignInExpiry(w)).toBe(expired)
    expect(clearToken).toHaveBeenCalledTimes(expired ? 1 : 0)
    expect(items.get(KEY)).toBe(expired ? undefined : String(now))
  })

  it.each([
    ['absent', undefined],
    ['not a number', 'yesterday'],
  ])('starts the clock when the stored time is %s', (_label, stored) => {
    const { w, items, clearToken } = world(T0, stored)
    expect(checkSignInExpiry(w)).toBe(false)
    expect(clearToken).not.toHaveBeenCalled()
    expect(items.get(KEY)).toBe(String(T0))
  })
})
