import { describe, expect, it } from 'vitest'
import { removeArray } from './removeArray'

describe('removeArray', () => {
  it.each<[string, unknown[], string, unknown, unknown, unknown[]]>([
    [
      'by key: the first match only',
      [{ id: 1 }, { id: 2 }, { id: 2 }],
      'id',
      2,
      [{ id: 2 }],
      [{ id: 1 }, { id: 2 }],
    ],
    ['by value when key is empty', ['a', 'b', 'a'], '', 'a', ['a'], ['b', 'a']],
    ['no match', [{ id: 1 }], 'id', 9, false, [{ id: 1 }]],
    ['holes and nulls are skipped', [null, { id: 3 }], 'id', 3, [{ id: 3 }], [null]],
    ['strict equality', [{ id: 1 }], 'id', '1', false, [{ id: 1 }]],
  ])('%s', (_label, list, key, value, removed, rest) => {
    expect(removeArray(list, key, value)).toEqual(removed)
    expect(list).toEqual(rest)
  })

  it('answers false for a non-list', () => {
    expect(removeArray(null as unknown as unknown[], 'id', 1)).toBe(false)
  })
})
