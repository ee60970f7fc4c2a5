import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { captureConsole, makeStore, memberIds } from '../store/testing'
import { createHelper } from './helper'
import type { ZDirection } from './stacking'

let output: ReturnType<typeof captureConsole>
beforeEach(() => {
  output = captureConsole()
})
afterEach(() => output.restore())

function threeOnPage() {
  const mData = makeStore()
  mData.fillData([
    {
      id: 'default',
      components: [
        { id: 'sprite_a', name: 'vx-box', zIndex: 1 },
        { id: 'sprite_b', name: 'vx-box', zIndex: 2 },
        { id: 'sprite_c', name: 'vx-box', zIndex: 3 },
        {
          id: 'group_g',
          type: 'group',
          zIndex: 0.5,
          components: [{ id: 'sprite_m', name: 'vx-box', zIndex: 9 }],
        },
      ],
    },
  ])
  return { mData, helper: createHelper({ mData }) }
}

describe('setZindex', () => {
  it.each<[string, ZDirection, boolean, [number, number, number]]>([
    ['sprite_a', 'top', true, [3, 1, 2]],
    ['sprite_a', 'up', true, [2, 1, 3]],
    ['sprite_b', 'up', true, [1, 3, 2]],
    ['sprite_c', 'down', true, [1, 3, 2]],
    ['sprite_c', 'bottom', true, [2, 3, 0.5]],
    ['sprite_c', 'top', false, [1, 2, 3]],
    ['sprite_c', 'up', false, [1, 2, 3]],
  ])('%s %s', (id, direction, changed, [a, b, c]) => {
    const { mData, helper } = threeOnPage()
    expect(helper.setZindex(id, direction)).toBe(changed)
    const z = (sid: string) => mData.esSimple.get(sid)!.zIndex
    expect([z('sprite_a'), z('sprite_b'), z('sprite_c')]).toEqual([a, b, c])
  })

  it('"bottom" on the lowest element and any move of a group member change nothing', () => {
    const { mData, helper } = threeOnPage()
    expect(helper.setZindex('group_g', 'bottom')).toBe(false)
    expect(helper.setZindex('sprite_m', 'top')).toBe(false)
    expect(mData.getElement('sprite_m')!.zIndex).toBe(9)
  })

  it('warns about unknown elements and elements without a page', () => {
    const { mData, helper } = threeOnPage()
    mData.delModule('default')
    expect(helper.setZindex('sprite_x', 'up')).toBe(false)
    expect(helper.setZindex('sprite_a', 'up')).toBe(false)
    expect(output.warnings()).toEqual(['元素不存在sprite_x', '页面上找不到sprite_a'])
  })
})

describe('setIndex', () => {
  it.each([
    ['sprite_c', 0, true, ['sprite_c', 'sprite_a', 'sprite_b', 'group_g']],
    ['sprite_a', 3, true, ['sprite_b', 'sprite_c', 'group_g', 'sprite_a']],
    ['sprite_a', 0, false, ['sprite_a', 'sprite_b', 'sprite_c', 'group_g']],
    ['sprite_a', 4, false, ['sprite_a', 'sprite_b', 'sprite_c', 'group_g']],
    ['sprite_x', 0, false, ['sprite_a', 'sprite_b', 'sprite_c', 'group_g']],
  ])('%s to %i', (id, index, moved, order) => {
    const { mData, helper } = threeOnPage()
    expect(helper.setIndex(id, index)).toBe(moved)
    expect(memberIds(mData.getMyElements())).toEqual(order)
    expect(mData.getMyElements()[0]).toBe(mData.esSimple.get(order[0]))
  })
})
