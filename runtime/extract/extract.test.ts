import { afterEach, describe, expect, it, vi } from 'vitest'
import { createExtractRule, extractData } from './extract'
import { readValue } from './read-value'

const answer = {
  data: {
    list: [
      { d: '01', v: 3, at: { t: new Date(2024, 0, 15, 12).getTime() } },
      { d: '02', v: 5, at: { t: new Date(2024, 1, 29, 12).getTime() } },
    ],
  },
}

afterEach(() => {
  vi.restoreAllMocks()
})

describe('readValue', () => {
  it.each<[string, string | undefined, string | undefined, unknown]>([
    ['no path: the answer itself', undefined, undefined, answer],
    ['dotted path', 'data.list.1.d', undefined, '02'],
    ['mapKey over a list', 'data.list', 'v', [3, 5]],
    ['dotted mapKey', 'data.list', 'at.t', answer.data.list.map((e) => e.at.t)],
    ['missing key reads null', 'data.none.v', undefined, null],
    ['step into an empty value reads null', 'data.list.0.d.x.y', undefined, null],
    ['mapKey ignored on a non-list', 'data.list.0', 'd', answer.data.list[0]],
    ['missing key inside elements', 'data.list', 'nope', [null, null]],
  ])('%s', (_label, path, mapKey, expected) => {
    expect(readValue(answer, path, mapKey)).toEqual(expected)
  })

  it('formats each element with "dayjs"; other formatters leave values alone', () => {
    const format = { func: 'dayjs', rule: 'YYYY-MM-DD' }
    expect(readValue(answer, 'data.list', 'at.t', format)).toEqual(['2024-01-15', '2024-02-29'])
    expect(readValue(answer, 'data.list.0.at.t', '', { func: 'moment', rule: 'YYYY' })).toBe(
      answer.data.list[0].at.t,
    )
    expect(readValue(answer, 'data.none', '', format)).toBeNull()
  })
})

describe('extractData', () => {
  const category = { name: '日期', path: 'data.list', mapKey: 'd' }
  const value = { name: '值', path: 'data.list', mapKey: 'v' }

  it('dataset rule with a category gives the header then one row per category', () => {
    expect(extractData(answer, { x: category, y: [value] })).toEqual([
      ['日期', '值'],
      ['01', 3],
      ['02', 5],
    ])
  })

  it('a missing column path names its column but adds no values', () => {
    const missing = { name: '缺', path: 'data.none.v' }
    expect(extractData(answer, { x: category, y: [missing, value] })).toEqual([
      ['日期', '缺', '值'],
      ['01', 3],
      ['02', 5],
    ])
  })

  it('columns longer than the category start rows without a category cell', () => {
    const rule = { x: { ...category, path: 'data.list.0.d' }, y: [value] }
    expect(extractData(answer, rule)).toEqual([['日期', '值'], [3], [5]])
  })

  it('without category the header starts at the first column that yields a list', () => {
    const rule = {
      x: { name: '', path: '', mapKey: '' },
      y: [
        { name: 'gone', path: 'data.none' },
        value,
        { name: 'day', path: 'data.list', mapKey: 'd' },
      ],
    }
    expect(extractData(answer, rule)).toEqual([
      ['值', 'day'],
      [3, '01'],
      [5, '02'],
    ])
    expect(extractData(answer, { y: [{ name: 'gone', path: 'data.none' }] })).toEqual([])
  })

  it('single field rule gives one key', () => {
    expect(extractData(answer, { name: 'first', path: 'data.list.0.d' })).toEqual({ first: '01' })
  })

  it('field list rule: one key per rule, a missing path null, later names win', () => {
    const rule = [
      { name: 'total', path: 'data.list' },
      { name: 'none', path: 'data.none.v' },
      { name: 'days', path: 'data.list', mapKey: 'd' },
      { name: 'days', path: 'data.list', mapKey: 'v' },
    ]
    expect(extractData(answer, rule)).toEqual({
      total: answer.data.list,
      none: null,
      days: [3, 5],
    })
  })

  it.each<[string, unknown]>([
    ['the empty rule', createExtractRule()],
    ['an empty object', {}],
    ['empty text', ''],
    ['null', null],
    ['a name without a path', { name: 'x' }],
  ])('%s leaves the answer unchanged and logs it', (_label, rule) => {
    const log = vi.spyOn(console, 'log').mockImplementation(() => {})
    expect(extractData(answer, rule)).toBe(answer)
    expect(log).toHaveBeenCalledWith('数据未处理')
  })
})
