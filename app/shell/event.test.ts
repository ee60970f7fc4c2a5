import { describe, expect, it, vi } from 'vitest'
import { ShellEvent, event } from './event'

describe('shell bus', () => {
  it('shares listeners between instances and calls them with their context', () => {
    const other = new ShellEvent()
    const seen: unknown[] = []
    const ctx = { tag: 'ctx' }
    other.on(
      't-shared',
      function (this: unknown, value: unknown) {
        seen.push([this, value])
      },
      ctx,
    )
    event.on('t-shared', function (this: unknown) {
      seen.push(this)
    })
    event.emit('t-shared', 7)
    expect(seen).toEqual([[ctx, 7], event])
    other.off('t-shared')
  })

  it('runs a once listener a single time, and off also removes a pending once', () => {
    const once = vi.fn()
    const removed = vi.fn()
    event.once('t-once', once)
    event.once('t-once', removed)
    event.off('t-once', removed)
    event.emit('t-once', 'a')
    event.emit('t-once', 'b')
    expect(once).toHaveBeenCalledExactlyOnceWith('a')
    expect(removed).not.toHaveBeenCalled()
  })

  it('emits to the listeners present when the emit starts', () => {
    const late = vi.fn()
    const first = vi.fn(() => event.on('t-snap', late))
    event.on('t-snap', first)
    event.emit('t-snap')
    expect(late).not.toHaveBeenCalled()
    event.emit('t-snap')
    expect(late).toHaveBeenCalledOnce()
  })

  it('keeps other listeners when one is removed during an emit', () => {
    const calls: string[] = []
    const b = () => calls.push('b')
    const a = () => {
      calls.push('a')
      event.off('t-off', a)
    }
    event.on('t-off', a)
    event.on('t-off', b)
    event.emit('t-off')
    event.emit('t-off')
    expect(calls).toEqual(['a', 'b', 'b'])
  })
})
