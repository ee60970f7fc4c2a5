import { describe, expect, it } from 'vitest'
import { getTemplateData, guid, isDataRef, isGlobalRef, isRemoteRef, jsonData, randomId } from '.'

describe('randomId', () => {
  it('draws only from the 64-character alphabet', () => {
    const allowed = /^[0-9a-zA-Z_-]+$/
    const seen = new Set<string>()
    for (let i = 0; i < 2000; i++) {
      const id = randomId(10)
      expect(id).toHaveLength(10)
      expect(id).toMatch(allowed)
      for (const c of id) seen.add(c)
    }
    // 20 000 draws cover every one of the 64 characters, the two specials included.
    expect(seen.size).toBe(64)
    expect(randomId()).toHaveLength(21)
  })

  it('guid is 32 lower-case hex digits', () => {
    expect(guid()).toMatch(/^[0-9a-f]{32}$/)
  })
})

describe('jsonData', () => {
  it.each([
    ['{"a":1}', { a: 1 }],
    ['not json', 'not json'],
    ['', {}],
    [null, {}],
    [0, {}],
    [
      [1, { b: 2 }],
      [1, { b: 2 }],
    ],
  ])('%j gives %j', (input, output) => {
    expect(jsonData(input)).toEqual(output)
  })

  it('deep-copies objects', () => {
    const source = { a: { b: [1] } }
    const copy = jsonData<typeof source>(source)
    copy.a.b.push(2)
    expect(source.a.b).toEqual([1])
  })
})

describe('data references', () => {
  it.each([
    ['RD_abcdefghij', true, false],
    ['RD_abcdefghi', false, false],
    ['RD_abcde fghi', false, false],
    ['GD_abcdefghij', false, true],
    ['GD_query', false, true],
    ['GD_abcdefghij?a.b', false, false],
    ['hello', false, false],
  ])('%s', (value, remote, global) => {
    expect(isRemoteRef(value)).toBe(remote)
    expect(isGlobalRef(value)).toBe(global)
  })

  it('accepts a global reference with a path', () => {
    expect(isDataRef('GD_abcdefghij?a.b[0]')).toBe(true)
    expect(isDataRef('GD_query?name')).toBe(true)
    expect(isDataRef('plain text')).toBe(false)
  })
})

describe('getTemplateData', () => {
  it('applies overrides in order, replacing nested objects', () => {
    const doc = getTemplateData({ title: 'a', network: { host: 'h' } as any }, { title: 'b' })
    expect(doc.title).toBe('b')
    expect(doc.network).toEqual({ host: 'h' })
    expect(doc.id).toMatch(/^A_[0-9a-zA-Z_-]{10}$/)
    expect(doc.width).toBe(1080)
    expect(doc.creattime).toBe(doc.uptime)
    expect(doc).not.toHaveProperty('events')
    expect(doc).not.toHaveProperty('parentSize')
  })
})
