import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createIntervalRegistry, createTimeoutRegistry } from './timers'

beforeEach(() => {
  vi.useFakeTimers()
})
afterEach(() => {
  vi.useRealTimers()
})

describe('interval registry', () => {
  it('repeats every 1000 ms by default under a generated id', () => {
    const interval = createIntervalRegistry()
    const tick = vi.fn()
    const id = interval.add(tick)
    expect(id).toMatch(/^it_[0-9a-zA-Z_-]{7}$/)
    vi.advanceTimersByTime(3000)
    expect(tick).toHaveBeenCalledTimes(3)
    interval.del(id)
    vi.advanceTimersByTime(3000)
    expect(tick).toHaveBeenCalledTimes(3)
    expect(interval.size).toBe(0)
  })

  it('a second timer under the same id replaces the first', () => {
    const interval = createIntervalRegistry()
    const first = vi.fn()
    const second = vi.fn()
    interval.add(first, 100, 'poll')
    interval.add(second, 100, 'poll')
    vi.advanceTimersByTime(250)
    expect([first.mock.calls.length, second.mock.calls.length]).toEqual([0, 2])
    expect(interval.size).toBe(1)
  })

  it('del without an id stops every timer', () => {
    const interval = createIntervalRegistry()
    const tick = vi.fn()
    interval.add(tick, 10, 'a')
    interval.add(tick, 10, 'b')
    interval.del()
    vi.advanceTimersByTime(100)
    expect(tick).not.toHaveBeenCalled()
    expect([interval.size, interval.has('a')]).toEqual([0, false])
  })
})

describe('timeout registry', () => {
  it.each([
    [0, 1000],
    [undefined, 1000],
    [50, 50],
  ])('ms %s fires after %s ms and leaves the registry', (ms, after) => {
    const timeout = createTimeoutRegistry()
    const fire = vi.fn()
    const id = timeout.add(fire, ms)
    vi.advanceTimersByTime(after - 1)
    expect(fire).not.toHaveBeenCalled()
    expect(timeout.has(id)).toBe(true)
    vi.advanceTimersByTime(1)
    expect(fire).toHaveBeenCalledOnce()
    expect(timeout.has(id)).toBe(false)
  })

  it('repeated adds under one id leave one timer', () => {
    const timeout = createTimeoutRegistry()
    const fire = vi.fn()
    for (let i = 0; i < 3; i++) timeout.add(fire, 100, 'readRemote')
    expect(timeout.size).toBe(1)
    vi.advanceTimersByTime(500)
    expect(fire).toHaveBeenCalledOnce()
  })

  it('a callback may schedule itself again under its own id', () => {
    const timeout = createTimeoutRegistry()
    let runs = 0
    const again = () => {
      if (++runs < 3) timeout.add(again, 10, 'again')
    }
    timeout.add(again, 10, 'again')
    vi.advanceTimersByTime(100)
    expect(runs).toBe(3)
    expect(timeout.size).toBe(0)
  })

  it('generated ids never collide with a live timer', () => {
    vi.spyOn(Math, 'random').mockReturnValue(0.5)
    const timeout = createTimeoutRegistry()
    const fire = vi.fn()
    const ids = [timeout.add(fire, 10), timeout.add(fire, 10)]
    expect(ids[0]).toMatch(/^id_\d+$/)
    expect(ids[1]).toBe(ids[0] + '_1')
    expect(new Set(ids).size).toBe(2)
    vi.advanceTimersByTime(10)
    expect(fire).toHaveBeenCalledTimes(2)
  })

  it('del stops one or all', () => {
    const timeout = createTimeoutRegistry()
    const fire = vi.fn()
    timeout.add(fire, 10, 'a')
    timeout.add(fire, 10, 'b')
    timeout.add(fire, 10, 'c')
    timeout.del('a')
    expect(timeout.size).toBe(2)
    timeout.del()
    vi.advanceTimersByTime(100)
    expect(fire).not.toHaveBeenCalled()
  })
})
