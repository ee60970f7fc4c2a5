import { describe, expect, it } from 'vitest'
import { formatDate } from './format'

// 3 February 2024, 05:07:09.045, local time.
const AT = new Date(2024, 1, 3, 5, 7, 9, 45)

describe('formatDate', () => {
  it.each([
    ['yyyy-MM-dd hh:mm:ss', '2024-02-03 05:07:09'],
    ['yy/M/d', '24/2/3'],
    ['y', '4'],
    ['h:m:s', '5:7:9'],
    ['第q季度 Mq', '第1季度 2q'],
    ['ss.S SS', '09.45 SS'],
    ['MMM', '02'],
    ['dd/dd', '03/dd'],
  ])('%s', (pattern, text) => {
    expect(formatDate(pattern, AT)).toBe(text)
  })

  it('defaults the pattern to yyyy-MM-dd', () => {
    expect(formatDate(undefined, AT)).toBe('2024-02-03')
    expect(formatDate('', AT)).toBe('2024-02-03')
  })

  it('reads numbers below 10000000000 as seconds and larger ones as milliseconds', () => {
    const ms = AT.getTime()
    const seconds = Math.floor(ms / 1000)
    const pattern = 'yyyy-MM-dd hh:mm:ss'
    expect(formatDate(pattern, seconds)).toBe('2024-02-03 05:07:09')
    expect(formatDate(pattern, String(seconds))).toBe('2024-02-03 05:07:09')
    expect(formatDate(pattern + '.S', ms)).toBe('2024-02-03 05:07:09.45')
  })

  it('shows the current time without a time', () => {
    const year = String(new Date().getFullYear())
    expect(formatDate('yyyy')).toBe(year)
    expect(formatDate('yyyy', 'not a time')).toBe(year)
  })
})
