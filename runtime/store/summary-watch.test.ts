import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { watch } from 'vue'
import { captureConsole, makeStore } from './testing'

let output: ReturnType<typeof captureConsole>
beforeEach(() => {
  output = captureConsole()
})
afterEach(() => output.restore())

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
