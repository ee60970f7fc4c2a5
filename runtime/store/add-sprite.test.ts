import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { isReactive } from 'vue'
import type { ElementSummary } from '../document'
import { captureConsole, makeStore, memberIds } from './testing'

let output: ReturnType<typeof captureConsole>
beforeEach(() => {
  output = captureConsole()
})
afterEach(() => output.restore())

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
      height: 60,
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
    const box = store.addSprite('vx-box', { mid: 'default' })!
    expect(box.title).toMatch(/^元素 \d+$/)
    expect(box.width).toBe(80)
    expect(box).not.toHaveProperty('note')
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
