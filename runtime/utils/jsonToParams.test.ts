import { describe, expect, it } from 'vitest'
import { jsonToParams } from './jsonToParams'

describe('jsonToParams', () => {
  it.each<[unknown, string]>([
    [{ a: 1, b: 'x y' }, 'a=1&b=x%20y'],
    [{ '名 &': '值=?' }, '%E5%90%8D%20%26=%E5%80%BC%3D%3F'],
    [{ q: { n: [1] }, e: null }, 'q=%7B%22n%22%3A%5B1%5D%7D&e='],
    [{}, ''],
    [null, ''],
    [undefined, ''],
    ['text', ''],
  ])('%j', (input, expected) => {
    expect(jsonToParams(input as Record<string, unknown>)).toBe(expected)
  })
})
