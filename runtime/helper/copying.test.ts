import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { ElementSummary, GroupRecord } from '../document'
import { captureConsole, makeStore, memberIds } from '../store/testing'
import { createHelper } from './helper'

let output: ReturnType<typeof captureConsole>
beforeEach(() => {
  output = captureConsole()
})
afterEach(() => output.restore())

const click = {
  name: '点击',
  event: 'click',
  pams: '',
  actions: ['AC_0123456789'],
  actionValue: {},
}

function setup() {
  const mData = makeStore()
  mData.fillData([
    {
      id: 'default',
      components: [
        {
          id: 'sprite_q',
          name: 'vx-text',
          title: 'Q',
          data: 'GD_query',
          lock: true,
          bind: true,
          events: [click],
          zIndex: 1,
        },
        { id: 'sprite_t', name: 'vx-text', title: 'T', data: 'plain text', zIndex: 2 },
        {
          id: 'group_g',
          type: 'group',
          title: 'G',
          x: 100,
          y: 50,
          zIndex: 5,
          components: [
            { id: 'sprite_m2', name: 'vx-box', title: 'M2', x: 4, zIndex: 8 },
            { id: 'sprite_m1', name: 'vx-box', title: 'M1', x: 2, zIndex: 7 },
          ],
        },
      ],
    },
  ])
  return { mData, helper: createHelper({ mData }) }
}

describe('copy', () => {
  it('a clean sprite copy loses its ties to the project', () => {
    const { helper } = setup()
    const copy = helper.copy('sprite_q', true)!
    expect(copy).toMatchObject({ title: 'Q_c', data: '', events: [], name: 'vx-text' })
    for (const key of ['id', 'gpid', 'mid', 'zIndex', 'lock', 'bind']) {
      expect(copy).not.toHaveProperty(key)
    }
    expect(helper.copy('sprite_t', true)!.data).toBe('plain text')
  })

  it('a plain copy keeps everything but the title; a group copy holds member copies', () => {
    const { mData, helper } = setup()
    expect(helper.copy('sprite_q')).toMatchObject({
      id: 'sprite_q',
      data: 'GD_query',
      events: [click],
    })
    const group = helper.copy('group_g', true)!
    expect(group).toMatchObject({ title: 'G_c', type: 'group', x: 100 })
    expect(group).not.toHaveProperty('id')
    expect(group.components.map((m: any) => [m.title, m.id])).toEqual([
      ['M2_c', undefined],
      ['M1_c', undefined],
    ])
    group.components[0].x = 99
    expect(mData.getElement('sprite_m2')!.x).toBe(4)
    expect(helper.copy('default')).toBeNull()
  })
})

describe('copyAdd', () => {
  it('adds a sprite copy with fresh id and the next zIndex', () => {
    const { mData, helper } = setup()
    const added = helper.copyAdd('sprite_t', { x: 33 })!
    expect(added).toMatchObject({ title: 'T_c', x: 33, zIndex: 6, mid: 'default', gpid: null })
    expect(added.id).not.toBe('sprite_t')
    expect(memberIds(mData.getMyElements()).at(-1)).toBe(added.id)
  })

  it('adds a group copy with member copies in stacking order just above it', () => {
    const { mData, helper } = setup()
    const added = helper.copyAdd('group_g', { y: 0 }) as GroupRecord
    expect(added).toMatchObject({ title: 'G_c', x: 100, y: 0, zIndex: 6 })
    const members = (added.components as ElementSummary[]).map((s) => mData.getElement(s.id)!)
    expect(members.map((m) => [m.title, m.zIndex, m.gpid, m.x])).toEqual([
      ['M1_c', 7, added.id, 2],
      ['M2_c', 8, added.id, 4],
    ])
    expect(memberIds(mData.getGroup('group_g')!.components as ElementSummary[])).toEqual([
      'sprite_m2',
      'sprite_m1',
    ])
    expect(output.warnings()).toEqual([])
  })
})
