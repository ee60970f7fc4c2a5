import { afterEach, beforeEach, expect, it } from 'vitest'
import { captureConsole, makeStore } from './testing'

let output: ReturnType<typeof captureConsole>
beforeEach(() => {
  output = captureConsole()
})
afterEach(() => output.restore())

it('a saved group loads again with its members, their order and relative coordinates', () => {
  const store = makeStore()
  store.fillData([
    {
      id: 'default',
      title: '主页',
      components: [
        { id: 'sprite_b', name: 'vx-box', x: 50, y: 70, width: 10, height: 10, zIndex: 2 },
        { id: 'sprite_a', name: 'vx-text', x: 10, y: 20, width: 30, height: 40, zIndex: 1 },
        { id: 'sprite_c', name: 'vx-box', x: 0, y: 0, zIndex: 3 },
      ],
    },
  ])
  const group = store.bindGroup(['sprite_b', 'sprite_a'])
  if (!group) throw new Error('not grouped')
  store.getSprite('sprite_c')!.selected = true

  const saved = store.getModulesForSave()
  expect(store.getGroup(group.id)!.selected).toBe(false)
  expect(store.getSprite('sprite_c')!.selected).toBe(false)

  const page = saved[0]
  expect(page).toMatchObject({ id: 'default', title: '主页' })
  expect(page.components.map((c) => c.id)).toEqual(['sprite_c', group.id])
  const savedGroup = page.components[1] as any
  expect(savedGroup.components.map((m: any) => [m.id, m.x, m.y])).toEqual([
    ['sprite_b', 40, 50],
    ['sprite_a', 0, 0],
  ])
  // Complete records: the component's defaults are written out.
  expect(savedGroup.components[1].options).toEqual({ color: '#fff', fontSize: '16px' })
  for (const record of [page.components[0], savedGroup, ...savedGroup.components]) {
    expect(record.selected).toBe(false)
  }

  const again = makeStore()
  again.fillData(saved)
  expect(again.getModulesForSave()).toEqual(saved)
  expect(again.unbindGroup(group.id)).toEqual(['sprite_b', 'sprite_a'])
  expect([again.getElement('sprite_a')!.x, again.getElement('sprite_b')!.y]).toEqual([10, 70])
  expect(output.warnings()).toEqual([])
})

it('the saved pages are detached from the live records', () => {
  const store = makeStore()
  store.fillData([{ id: 'default', components: [{ id: 'sprite_a', name: 'vx-text' }] }])
  const saved = store.getModulesForSave()
  ;(saved[0].components[0] as any).options.color = 'red'
  expect(store.getSprite('sprite_a')!.options!.color).toBe('#fff')
})
