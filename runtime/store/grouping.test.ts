import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { ElementSummary } from '../document'
import { captureConsole, makeStore, memberIds } from './testing'

let output: ReturnType<typeof captureConsole>
beforeEach(() => {
  output = captureConsole()
})
afterEach(() => output.restore())

const box = (id: string, x: number, y: number, width: number, height: number, zIndex: number) => ({
  id,
  name: 'vx-box',
  x,
  y,
  width,
  height,
  zIndex,
})

function twoBoxes() {
  const store = makeStore()
  store.fillData([
    {
      id: 'default',
      components: [box('sprite_a', 10, 20, 30, 40, 1), box('sprite_b', 50, 70, 10, 10, 2)],
    },
  ])
  return store
}

const position = (store: ReturnType<typeof makeStore>, id: string) => {
  const r = store.getElement(id)!
  return [r.x, r.y]
}

describe('bindGroup / unbindGroup', () => {
  it('groups to the bounding box with relative members, and ungrouping restores them', () => {
    const store = twoBoxes()
    store.getSprite('sprite_a')!.selected = true
    const group = store.bindGroup(['sprite_a', 'sprite_b'])
    expect(group).toMatchObject({ x: 10, y: 20, width: 50, height: 60, selected: true })
    if (!group) return
    expect(group.zIndex).toBe(1)
    expect(position(store, 'sprite_a')).toEqual([0, 0])
    expect(position(store, 'sprite_b')).toEqual([40, 50])
    expect(store.getElement('sprite_a')).toMatchObject({ gpid: group.id, selected: false })
    expect(memberIds(store.getMyElements())).toEqual([group.id])
    expect(store.esSimple.get(group.id)!.components).toEqual(['sprite_a', 'sprite_b'])

    expect(store.unbindGroup(group.id)).toEqual(['sprite_a', 'sprite_b'])
    expect(position(store, 'sprite_a')).toEqual([10, 20])
    expect(position(store, 'sprite_b')).toEqual([50, 70])
    expect(store.getElement('sprite_b')!.gpid).toBeNull()
    expect(memberIds(store.getMyElements())).toEqual(['sprite_a', 'sprite_b'])
    expect(store.getElement(group.id)).toBeNull()
    expect(store.esSimple.has(group.id)).toBe(false)
  })

  it('dissolves a group in the selection and groups all its sprites together', () => {
    const store = twoBoxes()
    store.addSprite(box('sprite_c', 0, 0, 5, 5, 3), 'default')
    const inner = store.bindGroup(['sprite_a', 'sprite_b'])
    if (!inner) throw new Error('not grouped')
    const outer = store.bindGroup([inner.id, 'sprite_c'])
    if (!outer) throw new Error('not grouped')
    expect(store.getElement(inner.id)).toBeNull()
    expect(memberIds(outer.components as ElementSummary[])).toEqual([
      'sprite_a',
      'sprite_b',
      'sprite_c',
    ])
    expect(outer).toMatchObject({ x: 0, y: 0, width: 60, height: 80 })
    expect(position(store, 'sprite_b')).toEqual([50, 70])
    expect(memberIds(store.getMyElements())).toEqual([outer.id])
  })

  it('refuses ids that are not top-level members of the page, changing nothing', () => {
    const store = twoBoxes()
    const inner = store.bindGroup(['sprite_a'])
    if (!inner) throw new Error('not grouped')
    const before = JSON.stringify(store.getModulesForSave())
    expect(store.bindGroup([inner.id, 'sprite_b', 'sprite_a', 'sprite_x'])).toBe(false)
    expect(output.warnings()).toEqual(['sprite_a,sprite_x元素无法组合'])
    expect(JSON.stringify(store.getModulesForSave())).toBe(before)
    expect(store.bindGroup(['sprite_b'], 'nowhere')).toBe(false)
  })

  it('ungrouping two members raises everything stacked above the group by 2', () => {
    const store = makeStore()
    store.fillData([
      {
        id: 'default',
        components: [
          box('sprite_low', 0, 0, 1, 1, 1),
          {
            id: 'group_g',
            type: 'group',
            zIndex: 2,
            x: 100,
            y: 100,
            components: [box('sprite_m1', 1, 1, 1, 1, 7), box('sprite_m2', 2, 2, 1, 1, 8)],
          },
          box('sprite_mid', 0, 0, 1, 1, 3),
          box('sprite_high', 0, 0, 1, 1, 5),
        ],
      },
    ])
    expect(store.unbindGroup('group_g')).toEqual(['sprite_m1', 'sprite_m2'])
    const z = (id: string) => store.esSimple.get(id)!.zIndex
    expect([z('sprite_low'), z('sprite_mid'), z('sprite_high')]).toEqual([1, 5, 7])
    expect(position(store, 'sprite_m2')).toEqual([102, 102])
    expect(store.unbindGroup('group_g')).toBe(false)
  })

  it('leaves members off the page when not reattached; an empty group cannot be ungrouped', () => {
    const store = twoBoxes()
    const group = store.bindGroup(['sprite_a', 'sprite_b'])
    if (!group) throw new Error('not grouped')
    expect(store.unbindGroup(group.id, false)).toEqual(['sprite_a', 'sprite_b'])
    expect(store.getMyElements()).toEqual([])
    expect(store.getElement('sprite_a')).toMatchObject({ gpid: null, x: 10 })

    const empty = store.newGroup({}, 'default')!
    expect(store.unbindGroup(empty.id)).toBe(false)
  })
})
