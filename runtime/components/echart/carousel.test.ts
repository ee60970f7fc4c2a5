import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createIntervalRegistry } from '../../utils'
import { startCarousel } from './carousel'
import { sampleTable } from './defaults'
import { runChartFunc } from './func'

describe('startCarousel', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  function run(interaction: boolean, action: unknown = { autoPlay: true, dist: 2 }) {
    const timers = createIntervalRegistry()
    const shown: number[] = []
    const chart = { dispatchAction: (p: { dataIndex: number }) => shown.push(p.dataIndex) }
    const started = startCarousel({
      chart,
      data: sampleTable(),
      action,
      interaction,
      timerId: 'tip',
      timers,
    })
    return { timers, shown, started }
  }

  it('moves the tooltip of series 0 to the next of the twelve rows every 2 s in play mode', () => {
    const { shown, started } = run(true)
    expect(started).toBe(true)
    vi.advanceTimersByTime(1999)
    expect(shown).toEqual([])
    vi.advanceTimersByTime(1)
    expect(shown).toEqual([0])
    vi.advanceTimersByTime(2000 * 12)
    expect(shown).toEqual([0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0])
  })

  it.each([
    ['edit mode', false, { autoPlay: true, dist: 2 }],
    ['autoPlay off', true, { autoPlay: false, dist: 2 }],
    ['dist 0', true, { autoPlay: true, dist: 0 }],
    ['no action', true, null],
  ])('never moves in %s', (_name, interaction, action) => {
    const { shown, started, timers } = run(interaction, action)
    vi.advanceTimersByTime(60_000)
    expect(started).toBe(false)
    expect(shown).toEqual([])
    expect(timers.size).toBe(0)
  })

  it('replaces the running carousel of the same chart', () => {
    const timers = createIntervalRegistry()
    const chart = { dispatchAction: vi.fn() }
    const options = { chart, data: sampleTable(), interaction: true, timerId: 'tip', timers }
    startCarousel({ ...options, action: { autoPlay: true, dist: 1 } })
    startCarousel({ ...options, action: { autoPlay: false } })
    vi.advanceTimersByTime(5000)
    expect(chart.dispatchAction).not.toHaveBeenCalled()
  })
})

describe('runChartFunc', () => {
  const option = { title: { text: 'a' } }

  it.each([
    ['returns a new option', 'return { ...data, extra: 1 }', { ...option, extra: 1 }],
    [
      'edits data in place and returns it',
      'data.title.text = "b"; return data',
      { title: { text: 'b' } },
    ],
  ])('takes the result when the body %s', (_name, body, expected) => {
    expect(runChartFunc(body, structuredClone(option))).toEqual(expected)
  })

  it.each([
    ['throws', 'throw new Error("x")'],
    ['is not JavaScript', 'return {'],
    ['returns nothing', 'data.x = 1'],
    ['is empty', '  '],
    ['is not text', null],
  ])('keeps the option when the body %s', (_name, body) => {
    const input = structuredClone(option)
    expect(runChartFunc(body, input)).toBe(input)
  })
})
