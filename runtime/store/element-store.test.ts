import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { ElementSummary, GroupRecord } from '../document'
import { captureConsole, makeStore, memberIds } from './testing'

let output: ReturnType<typeof captureConsole>
beforeEach(() => {
  output = captureConsole()
})
afterEach(() => output.restore())

describe('fillData', () => {
  it.each([[[]], [null], ['pages'], [[null, 3]]])('%j gives one empty page "default"', (pages) => {
    const store = makeStore()
    store.fillData(pages)
    expect([...store.getModules().keys()]).toEqual(['default'])
    expect(store.getModule()).toMatchObject({ name: 'vx-module', type: 'content', components: [] })
  })

  it('loads pages, groups with their members, and sprites in order', () => {
    const store = makeStore()
    const doc = [
      {
        id: 'p1',
        title: '主页',
        components: [
          { id: 'sprite_a', name: 'vx-text', mid: 'p1', zIndex: 2 },
          {
            id: 'group_g',
            type: 'group',
            name: 'vx-sprite-group',
            zIndex: 1,
            x: 5,
            components: [
              { id: 'sprite_b', name: 'vx-box', zIndex: 3 },
              { id: 'sprite_c', name: 'vx-box', gpid: 'elsewhere', zIndex: 4 },
            ],
          },
        ],
      },
      {
        id: 'p2',
        type: 'overlayer',
        components: [{ id: 'sprite_d', name: 'vx-box', gpid: 'group_x' }],
      },
    ]
    store.fillData(doc)

    expect(memberIds(store.getMyElements('p1'))).toEqual(['sprite_a', 'group_g'])
    expect(memberIds(store.getGroup('group_g')!.components as ElementSummary[])).toEqual([
      'sprite_b',
      'sprite_c',
    ])
    expect(store.getElement('sprite_c')).toMatchObject({ gpid: 'group_g', mid: 'p1', zIndex: 4 })
    expect(store.getElement('sprite_d')).toMatchObject({ gpid: null, mid: 'p2', zIndex: 1 })
    expect(store.getElement('group_g')).toMatchObject({ zIndex: 1, x: 5, mid: 'p1' })
    expect(store.esSimple.get('group_g')!.components).toEqual(['sprite_b', 'sprite_c'])
    // The records are copies: editing them leaves the caller's document alone.
    store.getSprite('sprite_a')!.options!.color = 'red'
    expect(doc[0].components[0]).not.toHaveProperty('options')
    expect(output.warnings()).toEqual([])
  })
})

describe('addElement', () => {
  it('adds a copy of a whole group record; needs a page', () => {
    const store = makeStore()
    store.fillData([])
    const source = {
      type: 'group',
      title: 'G',
      components: [{ name: 'vx-box' }, { name: 'vx-text' }],
    }
    const group = store.addElement(source, 'default') as GroupRecord
    expect(memberIds(group.components as ElementSummary[])).toHaveLength(2)
    expect(store.getElement((group.components[0] as ElementSummary).id)).toMatchObject({
      gpid: group.id,
    })
    expect(source.components[0]).not.toHaveProperty('id')

    expect(store.addElement({ name: 'vx-box' })).toBe(false)
    expect(output.warnings()).toEqual(['缺少页面数据'])
  })
})

describe('getSprite', () => {
  it('fills the component defaults the record lacks, keeping what it has', () => {
    const store = makeStore()
    store.fillData([
      { id: 'default', components: [{ id: 'sprite_a', name: 'vx-text', width: 10 }] },
    ])
    const raw = store.sprites.get('sprite_a')!
    delete raw.options
    delete raw.data
    expect(store.getSprite('sprite_a')).toMatchObject({
      id: 'sprite_a',
      width: 10,
      data: '文本内容',
      options: { color: '#fff', fontSize: '16px' },
    })
    expect(store.getSprite('sprite_none')).toBeNull()
  })
})

describe('pages', () => {
  it('refuses a taken id and filters lists by text or predicate', () => {
    const store = makeStore()
    store.fillData([{ id: 'p1' }, { id: 'p2', type: 'fixed' }, { id: 'p3', type: 'overlayer' }])
    expect(store.newMoule({ id: 'p1' })).toBeNull()
    expect(output.warnings()).toEqual(['模块p1已存在'])
    expect(store.getModuleList('fixed').map((p) => p.id)).toEqual(['p2'])
    expect(store.getModuleList('p3', 'id').map((p) => p.id)).toEqual(['p3'])
    expect(store.getModuleList((p: { type: string }) => p.type !== 'content')).toHaveLength(2)
    expect(store.getModuleList()).toHaveLength(3)
    expect(store.newMoule()!.title).toMatch(/^页面\d+$/)
  })

  it('delModule with deep drops the page elements too', () => {
    const store = makeStore()
    store.fillData([
      {
        id: 'p1',
        components: [
          { id: 'sprite_a', name: 'vx-box' },
          { id: 'group_g', type: 'group', components: [{ id: 'sprite_b', name: 'vx-box' }] },
        ],
      },
    ])
    expect(store.delModule('p1', true)).toBe(true)
    expect(store.elements.size).toBe(0)
    expect(store.esSimple.size).toBe(0)
    expect(store.unwatchs.size).toBe(0)
  })
})

describe('deleting', () => {
  it('a sprite in a group leaves the group members', () => {
    const store = makeStore()
    store.fillData([
      {
        id: 'default',
        components: [
          {
            id: 'group_g',
            type: 'group',
            components: [
              { id: 'sprite_a', name: 'vx-box' },
              { id: 'sprite_b', name: 'vx-box' },
            ],
          },
        ],
      },
    ])
    expect(store.delElement('sprite_a')).toBe(true)
    expect(memberIds(store.getGroup('group_g')!.components as ElementSummary[])).toEqual([
      'sprite_b',
    ])
    expect(store.esSimple.get('group_g')!.components).toEqual(['sprite_b'])
    expect(store.getElement('sprite_a')).toBeNull()
    expect(store.delSprite('sprite_a')).toBe(false)
    expect(output.warnings()).toEqual(['删除模块内元素失败'])
  })

  it.each([
    [true, []],
    [false, ['sprite_a']],
  ])('a group with deep=%s', (deep, remaining) => {
    const store = makeStore()
    store.fillData([
      {
        id: 'default',
        components: [
          { id: 'group_g', type: 'group', components: [{ id: 'sprite_a', name: 'vx-box' }] },
        ],
      },
    ])
    store.delElement('group_g', deep)
    expect(store.getMyElements()).toEqual([])
    expect([...store.sprites.map.keys()]).toEqual(remaining)
  })

  it('member list edits report failures', () => {
    const store = makeStore()
    store.fillData([])
    expect(store.removeElement('', 'default')).toBe(false)
    expect(store.removeElement('sprite_x', 'default')).toBe(false)
    expect(store.removeElement('sprite_x', 'nowhere')).toBeNull()
    expect(store.appendElement({ id: 'x' } as ElementSummary, 'nowhere')).toBeNull()
    expect(output.warnings()).toEqual([
      'mid && id 无效',
      '模块删除元素数据失败',
      '模块添加元素数据失败',
    ])
  })
})
