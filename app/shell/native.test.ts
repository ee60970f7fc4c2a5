import { afterEach, describe, expect, it, vi } from 'vitest'
import { cmd } from './cmd'
import { hasBridge, initNative } from './native'
import { openWindow } from './open-window'
import { native } from './status'

afterEach(() => {
  native.is = false
  cmd.del('openwindow')
  vi.restoreAllMocks()
})

describe('native mode', () => {
  it.each([
    [{}, false],
    [{ __paxelon: { invoke: () => Promise.resolve() } }, true],
    [{ __paxelon: 'text' }, false],
    [{ chrome: {} }, false],
    [{ chrome: { webview: { postMessage() {} } } }, true],
  ])('window %j: native %s', (win, expected) => {
    expect(hasBridge(win)).toBe(expected)
    expect(initNative(win)).toBe(expected)
    expect(native.is).toBe(expected)
  })
})

describe('openWindow', () => {
  it('opens a browser window outside the host', () => {
    const open = vi.spyOn(window, 'open').mockImplementation(() => null)
    openWindow('/preview/index.html#id=A_1')
    expect(open).toHaveBeenCalledWith('/preview/index.html#id=A_1', '_blank', 'noopener')
  })

  it('hands the address to the overlay command inside the host', () => {
    const open = vi.spyOn(window, 'open').mockImplementation(() => null)
    const overlay = vi.fn()
    cmd.add('openwindow', overlay)
    initNative({ __paxelon: {} })
    openWindow('/preview/index.html#id=A_1')
    expect(overlay).toHaveBeenCalledWith('/preview/index.html#id=A_1')
    expect(open).not.toHaveBeenCalled()
  })
})
