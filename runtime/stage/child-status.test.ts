import { describe, expect, it } from 'vitest'
import type { GroupRecord } from '../document'
import { shownMembers } from './child-status'

const member = (id: string, visible = true) => ({ id, visible }) as any
const group = (fields: Partial<GroupRecord>) =>
  ({ components: [member('a'), member('b'), member('c', false)], ...fields }) as GroupRecord

const ids = (g: GroupRecord, value: unknown) => shownMembers(g, value).map((m) => m.id)

describe('shownMembers', () => {
  it('shows the visible members without states', () => {
    expect(ids(group({}), undefined)).toEqual(['a', 'b'])
  })

  it.each([
    ['the matching member', { a: 1, b: 2 }, 2, ['b']],
    ['loosely equal text', { a: 1, b: 2 }, '2', ['b']],
    ['a 0 entry never matches', { a: 0, b: 2 }, 0, []],
    ['no value', { a: 1, b: 2 }, undefined, []],
    ['hidden members stay hidden', { c: 3 }, 3, []],
  ])('under cstatus: %s', (_case, childstatus, value, expected) => {
    expect(ids(group({ cstatus: true, childstatus }), value)).toEqual(expected)
  })
})
