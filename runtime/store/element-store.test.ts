import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { isReactive, watch } from 'vue'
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

describe('addSprite', () => {
  it('from a component name: defaults, component defaults, then fields', () => {
    const store = makeStore()
    store.fillData([])
    const sprite = store.addSprite('vx-text', { mid: 'default', x: 7 })!
    expect(isReactive(sprite)).toBe(true)
    expect(sprite).toMatchObject({
      name: 'vx-text',
      type: 'text',
      x: 7,
      y: 0,
      width: 300,
      height: 80 - 20,
    })
    expect(sprite).toMatchObject({
      opacity: 100,
      visible: true,
      lock: false,
      gpid: null,
      zIndex: 1,
    })
    expect(sprite.id).toMatch(/^sprite_[0-9a-zA-Z_-]{10}$/)
    expect(sprite.title).toMatch(/^文本\d+$/)
    expect(store.addSprite('vx-box', { mid: 'default' })!.title).toMatch(/^元素 \d+$/)
    expect(store.addSprite('vx-late', { mid: 'default' })).not.toBeNull()
    expect(store.getMyElements().map((s) => s.zIndex)).toEqual([1, 2, 3])
  })

  it('from an unregistered name adds nothing', () => {
    const store = makeStore()
    store.fillData([])
    expect(store.addSprite('vx-missing', { mid: 'default' })).toBeNull()
    expect(store.addSprite('constructor', { mid: 'default' })).toBeNull()
    expect(store.getSprites().size).toBe(0)
  })

  it('from a record: an existing id takes the fields, or warns without any', () => {
    const store = makeStore()
    store.fillData([{ id: 'p1' }, { id: 'p2' }])
    const first = store.addSprite({ id: 'sprite_a', name: 'vx-box', title: 'A' }, 'p1')!
    expect(store.addSprite({ id: 'sprite_a', name: 'vx-box', title: 'B' })).toBe(first)
    expect(output.warnings()).toEqual(['元素sprite_a已存在'])
    expect(first.title).toBe('A')

    expect(store.addSprite({ id: 'sprite_a' }, 'p2')).toBe(first)
    expect(first.mid).toBe('p2')
    expect(memberIds(store.getMyElements('p1'))).toEqual([])
    expect(memberIds(store.getMyElements('p2'))).toEqual(['sprite_a'])
  })

  it.each([
    ['a record without name', [{ id: 'sprite_x' }, 'default'], '元素添加失败', 'error'],
    ['a sprite without page', ['vx-box', {}], '添加元素失败,无模块id', 'warn'],
    ['neither record nor name', [42], '添加失败', 'warn'],
    [
      'an id taken by a page',
      [{ id: 'default', name: 'vx-box' }, 'default'],
      '元素default已存在',
      'warn',
    ],
    [
      'a gpid naming a sprite',
      [{ name: 'vx-box', gpid: 'sprite_s' }, 'default'],
      '添加元素失败，无法加入组或模块',
      'warn',
    ],
  ])('refuses %s and leaves nothing behind', (_case, args, message, level) => {
    const store = makeStore()
    store.fillData([{ id: 'default', components: [{ id: 'sprite_s', name: 'vx-box' }] }])
    expect((store.addSprite as (...a: unknown[]) => unknown)(...args)).toBeNull()
    expect(level === 'error' ? output.errors() : output.warnings()).toContain(message)
    expect([...store.elements.keys()]).toEqual(['default', 'sprite_s'])
    expect([...store.esSimple.keys()]).toEqual(['sprite_s'])
  })

  it('creates the group or page a record names when unknown', () => {
    const store = makeStore()
    store.fillData([{ id: 'p1', components: [{ id: 'sprite_top', name: 'vx-box', zIndex: 4 }] }])
    const sprite = store.addSprite({ name: 'vx-box', gpid: 'group_new', zIndex: 0 }, 'p1')!
    expect(sprite.zIndex).toBe(5)
    const group = store.getGroup('group_new')!
    expect(group).toMatchObject({ mid: 'p1', type: 'group', name: 'vx-sprite-group', zIndex: 5 })
    expect(group.title).toMatch(/^组合\d+$/)
    expect(memberIds(group.components as ElementSummary[])).toEqual([sprite.id])
    expect(memberIds(store.getMyElements('p1'))).toEqual(['sprite_top', 'group_new'])

    store.addSprite({ name: 'vx-box' }, 'mdu_fresh')
    expect(store.getModule('mdu_fresh')).toMatchObject({ name: 'vx-module', type: 'content' })
    expect(store.getMyElements('mdu_fresh')).toHaveLength(1)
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

describe('summaries', () => {
  it('follow title, visibility and order edits at once; the same objects are listed', () => {
    const store = makeStore()
    store.fillData([
      { id: 'default', components: [{ id: 'sprite_a', name: 'vx-box', title: 'a', zIndex: 1 }] },
    ])
    const sprite = store.getSprite('sprite_a')!
    const summary = store.esSimple.get('sprite_a')!
    expect(store.getMyElements()[0]).toBe(summary)
    sprite.title = 'renamed'
    sprite.visible = false
    sprite.zIndex = 9
    expect(summary).toMatchObject({ title: 'renamed', visible: false, zIndex: 9 })
    expect(store.getMaxZIndex()).toBe(9)
  })

  it('are not touched when a record moves', () => {
    const store = makeStore()
    store.fillData([{ id: 'default', components: [{ id: 'sprite_a', name: 'vx-box' }] }])
    let writes = 0
    watch(
      () => ({ ...store.esSimple.get('sprite_a') }),
      () => writes++,
      { flush: 'sync' },
    )
    const sprite = store.getSprite('sprite_a')!
    sprite.x = 40
    sprite.width = 12
    sprite.options = { a: 1 }
    expect(writes).toBe(0)
    sprite.title = 'moved'
    expect(writes).toBe(1)
  })

  it('stop with their records; clearData empties everything', () => {
    const store = makeStore()
    store.fillData([{ id: 'default', components: [{ id: 'sprite_a', name: 'vx-box' }] }])
    const sprite = store.getSprite('sprite_a')!
    const summary = store.esSimple.get('sprite_a')!
    store.clearData()
    sprite.title = 'after'
    expect(summary.title).not.toBe('after')
    expect(Object.keys(sprite)).toEqual(['title'])
    for (const map of [store.elements, store.esSimple, store.unwatchs, store.getModules()]) {
      expect(map.size).toBe(0)
    }
    store.fillData([])
    expect(store.addSprite('vx-box', { mid: 'default' })).not.toBeNull()
  })
})
