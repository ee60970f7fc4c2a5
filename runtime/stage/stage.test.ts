import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h, nextTick } from 'vue'
import { createScreen } from '../app'
import type { ScreenApp } from '../app'

// A component that counts its own renders.
const renders: Record<string, number> = {}
const Probe = defineComponent({
  // eslint-disable-next-line vue/component-definition-name-casing -- a runtime component name
  name: 'vx-probe',
  props: {
    id: { type: String, default: '' },
    options: { type: Object, default: null },
    data: { type: null, default: undefined },
  },
  setup(props) {
    return () => {
      renders[props.id!] = (renders[props.id!] ?? 0) + 1
      return h('span', { id: props.id }, String(props.data ?? ''))
    }
  },
})

const sprite = (id: string, x: number, extra = {}) => ({
  id,
  name: 'vx-probe',
  mid: 'p1',
  x,
  y: 0,
  width: 10,
  height: 10,
  ...extra,
})

async function show(modules: unknown[]): Promise<{ app: ScreenApp; updates: string[] }> {
  const holder = document.createElement('div')
  document.body.append(holder)
  const app = createScreen({
    dom: holder,
    interaction: false,
    scale: false,
    plugins: [(a: ScreenApp) => a.addComponent(Probe)],
  })
  const updates: string[] = []
  app.vapp!.mixin({
    updated(this: any) {
      updates.push(`${this.$options.name}:${this.$props?.id ?? ''}`)
    },
  })
  await app.initData({ id: 'A_stagetest1', width: 400, height: 300, modules })
  app.display()
  await nextTick()
  return { app, updates }
}

beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {})
})
afterEach(() => {
  vi.restoreAllMocks()
  document.body.innerHTML = ''
  for (const key of Object.keys(renders)) delete renders[key]
})

const childIds = (el: Element | null) => [...(el?.children ?? [])].map((c) => c.id)

describe('stage tree', () => {
  it('stacks the layers in order and shows only the layers that have pages', async () => {
    const { app } = await show([
      { id: 'p1', type: 'content', components: [sprite('s1', 0)] },
      { id: 'f1', type: 'fixed', components: [] },
      { id: 'o1', type: 'overlayer', visible: false, components: [] },
    ])
    const stage = document.getElementById('vx-stage')
    expect(childIds(stage)).toEqual([
      'vx-background',
      'vx-content',
      'vx-fixed',
      'vx-popwin',
      'vx-message',
    ])
    app.data.mData.getModule('o1')!.visible = true
    await nextTick()
    expect(childIds(stage)).toEqual([
      'vx-mask',
      'vx-background',
      'vx-content',
      'vx-fixed',
      'vx-overlayer',
      'vx-popwin',
      'vx-message',
    ])
    expect(childIds(document.getElementById('vx-content'))).toEqual(['p1'])
    expect(childIds(document.getElementById('p1'))).toEqual(['s1_outer'])
  })
})

describe('re-rendering', () => {
  it('moving one element re-renders its box alone', async () => {
    const members = Array.from({ length: 50 }, (_, i) => sprite('s' + i, i))
    const { app, updates } = await show([{ id: 'p1', components: members }])
    const before = { ...renders }
    app.data.mData.getElement('s7')!.x = 700
    await nextTick()
    expect(updates).toEqual(['vx-sprite:s7'])
    expect(renders).toEqual(before)
    expect(document.getElementById('s7_outer')!.style.left).toBe('700px')
  })

  it('changing data reaches the inner component of that element only', async () => {
    const { app, updates } = await show([
      { id: 'p1', components: [sprite('a', 0, { data: 'one' }), sprite('b', 0)] },
    ])
    app.data.mData.getElement('a')!.data = 'two'
    await nextTick()
    expect(updates).toEqual(['vx-probe:a', 'vx-sprite:a'])
    expect(document.getElementById('a')!.textContent).toBe('two')
  })
})
