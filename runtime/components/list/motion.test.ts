import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createIntervalRegistry, createTimeoutRegistry } from '../../utils'
import { createScrollMotion } from './motion'

beforeEach(() => vi.useFakeTimers())
afterEach(() => vi.useRealTimers())

/** Ten 30 px rows shown twice, stepping 90 px: one copy is 300 px. */
function motion(half = 300) {
  const intervals = createIntervalRegistry()
  const timeouts = createTimeoutRegistry()
  const m = createScrollMotion({
    name: 'scroller',
    dist: () => 90,
    duration: () => 1,
    delay: () => 2,
    half: () => half,
    autoplay: () => true,
    intervals,
    timeouts,
  })
  return { m, intervals, timeouts }
}

describe('createScrollMotion', () => {
  it('moves by dist every (delay + duration) × 1500 ms', () => {
    const { m } = motion()
    m.start()
    vi.advanceTimersByTime(4499)
    expect(m.offset.value).toBe(0)
    vi.advanceTimersByTime(1)
    expect(m.offset.value).toBe(90)
    expect(m.animate.value).toBe(true)
    vi.advanceTimersByTime(4500 * 2)
    expect(m.offset.value).toBe(270)
  })

  it('jumps back by one copy without a transition once a copy has passed, then goes on', () => {
    const { m } = motion()
    m.start()
    vi.advanceTimersByTime(4500 * 4)
    expect(m.offset.value).toBe(360)
    expect(m.isPlaying()).toBe(false)
    // The step's 1 s transition ends before the jump.
    vi.advanceTimersByTime(1100)
    expect(m.offset.value).toBe(60)
    expect(m.animate.value).toBe(false)
    expect(m.isPlaying()).toBe(false)
    vi.advanceTimersByTime(100)
    expect(m.isPlaying()).toBe(true)
    vi.advanceTimersByTime(4500)
    expect(m.offset.value).toBe(150)
    expect(m.animate.value).toBe(true)
  })

  it('does not move content that fits its window', () => {
    const { m } = motion(0)
    m.start()
    vi.advanceTimersByTime(20_000)
    expect(m.offset.value).toBe(0)
  })

  it('stops while the page is hidden and resumes when it comes back', () => {
    const { m, intervals } = motion()
    m.start()
    m.hold(true)
    expect(intervals.size).toBe(0)
    vi.advanceTimersByTime(10_000)
    expect(m.offset.value).toBe(0)
    m.hold(false)
    vi.advanceTimersByTime(4500)
    expect(m.offset.value).toBe(90)
  })

  it('does not resume after a jump while the page is hidden', () => {
    const { m } = motion()
    m.start()
    vi.advanceTimersByTime(4500 * 4)
    m.hold(true)
    vi.advanceTimersByTime(10_000)
    expect(m.offset.value).toBe(60)
    expect(m.isPlaying()).toBe(false)
  })

  it('leaves no timer behind when disposed mid-jump', () => {
    const { m, intervals, timeouts } = motion()
    m.start()
    vi.advanceTimersByTime(4500 * 4)
    m.dispose()
    expect(intervals.size + timeouts.size).toBe(0)
  })
})
