import { describe, expect, it } from 'vitest'
import { getUrlParam } from './getUrlParam'

describe('getUrlParam', () => {
  it.each([
    ['query', 'http://h/p?id=A_1&x=2#/play?id=B_2', 'id', 'A_1'],
    ['fragment when the query is empty', 'http://h/p#/play?id=B_2&x=1', 'id', 'B_2'],
    ['fragment when the query is only "?"', 'http://h/p?#id=B_2', 'id', 'B_2'],
    ['absent name', 'http://h/p?id=1', 'name', ''],
    ['no parameters at all', 'http://h/p', 'id', ''],
    ['decoded value', 'http://h/p?t=%E4%B8%AD%20a', 't', '中 a'],
    ['malformed escape kept raw', 'http://h/p?t=%E4%zz&u=1', 't', '%E4%zz'],
    ['empty value', 'http://h/p?a=&b=2', 'a', ''],
    ['inherited names are not parameters', 'http://h/p?a=1', 'constructor', ''],
  ])('%s', (_label, href, name, expected) => {
    expect(getUrlParam(name, true, href)).toBe(expected)
  })

  it('leaves values encoded when decode is false', () => {
    expect(getUrlParam('t', false, 'http://h/p?t=a%20b')).toBe('a%20b')
  })

  it('answers the whole map without a name', () => {
    expect(getUrlParam(undefined, true, 'http://h/p?a=1&b=%41&a=3')).toEqual({ a: '3', b: 'A' })
    expect(getUrlParam(null, true, 'http://h/p')).toEqual({})
  })

  it('reads the current address by default', () => {
    history.replaceState(null, '', '?probe=yes')
    expect(getUrlParam('probe')).toBe('yes')
  })
})
