import { afterEach, describe, expect, it, vi } from 'vitest'
import { createApp, h, type App } from 'vue'
import { ComponentRegistry } from './registry'
import type { ComponentDefinition } from './types'

function host(vapp: App | null = null) {
  return { vapp }
}

function newVapp(): App {
  return createApp(ROOT)
}
const ROOT = { render: () => null }

function spyConsole() {
  return {
    warn: vi.spyOn(console, 'warn').mockImplementation(() => {}),
    error: vi.spyOn(console, 'error').mockImplementation(() => {}),
  }
}

afterEach(() => vi.restoreAllMocks())

const box: ComponentDefinition = {
  props: { width: { type: Number, default: 100 }, opacity: { type: Number, default: 50 } },
}

describe('add', () => {
  it('queues a name once and warns once on the duplicate', () => {
    const { warn } = spyConsole()
    const registry = new ComponentRegistry(host())
    const def = { name: 'vx-x', label: 'X' }
    expect(registry.add(def)).toBe(true)
    expect(registry.add(def)).toBe(false)
    expect(registry.componentItems).toEqual([def])
    expect(warn).toHaveBeenCalledOnce()
    expect(warn).toHaveBeenCalledWith('vx-x组件名重复')
  })

  it.each([[undefined], [null], ['vx-a'], [42]])('refuses %s', (value) => {
    const registry = new ComponentRegistry(host())
    expect(registry.add(value as any)).toBe(false)
    expect(registry.componentItems).toHaveLength(0)
  })

  it('takes a list and answers true even when one is a duplicate', () => {
    spyConsole()
    const registry = new ComponentRegistry(host())
    expect(registry.add([{ name: 'a' }, { name: 'b' }, { name: 'a' }])).toBe(true)
    expect(registry.componentItems.map((def) => def.name)).toEqual(['a', 'b'])
  })
})

describe('getDefaultData', () => {
  const tabs: ComponentDefinition = {
    name: 'vx-tabs',
    type: 'nav',
    mixins: [box],
    props: {
      width: { type: Number, default: 180 },
      data: { type: Array, default: () => [{ label: '标签A', value: 1 }] },
      title: String,
      note: { type: String },
    },
  }

  it('takes mixins first, then own props, calling function defaults', () => {
    const registry = new ComponentRegistry(host())
    registry.add(tabs)
    const data = registry.getDefaultData('vx-tabs')
    expect(Object.keys(data)).toEqual([
      'width',
      'opacity',
      'data',
      'title',
      'note',
      'id',
      'name',
      'type',
    ])
    expect(data).toMatchObject({
      width: 180,
      opacity: 50,
      data: [{ label: '标签A', value: 1 }],
      name: 'vx-tabs',
      type: 'nav',
    })
    expect(data.title).toBeUndefined()
    expect(data.note).toBeUndefined()
    expect(data.id).toMatch(/^sprite_[0-9a-zA-Z_-]{10}$/)
  })

  it('gives fresh values and ids each time', () => {
    const registry = new ComponentRegistry(host())
    registry.add(tabs)
    const a = registry.getDefaultData('vx-tabs')
    const b = registry.getDefaultData('vx-tabs')
    expect(a.data).not.toBe(b.data)
    expect(a.id).not.toBe(b.id)
  })

  it('finds installed definitions before queued ones; unknown names give {}', () => {
    spyConsole()
    const registry = new ComponentRegistry(host())
    registry.install({ name: 'vx-t', props: { width: { default: 1 } } })
    registry.del('vx-t')
    registry.add({ name: 'vx-t', props: { width: { default: 2 } } })
    expect(registry.getDefaultData('vx-t').width).toBe(2)
    expect(registry.getDefaultData('vx-none')).toEqual({})
    expect(registry.getDefaultData('constructor')).toEqual({})
    expect(registry.getDefaultData('vx-t').type).toBe('')
  })
})

describe('events', () => {
  it('lists the element templates followed by the declared events', () => {
    const registry = new ComponentRegistry(host())
    registry.add({ name: 'vx-tabs', emits: ['solo-changetab'] })
    expect(registry.getEvents('vx-tabs')).toEqual([
      { name: '点击', event: 'click', pams: '', actions: [], actionValue: {} },
      { name: '定时任务', event: 'interval', pams: { delay: 1000 }, actions: [], actionValue: {} },
      { name: '延迟任务', event: 'timeout', pams: { delay: 1000 }, actions: [], actionValue: {} },
      { name: 'solo-changetab', event: 'solo-changetab', pams: '', actions: [], actionValue: {} },
    ])
    expect(registry.getEvents('vx-none')).toHaveLength(3)
  })

  it('gives null action lists only to components whose own name begins "solo-"', () => {
    const registry = new ComponentRegistry(host())
    registry.add([
      { name: 'solo-box', emits: ['pick'] },
      { name: 'vx-obj', emits: { 'click-item': null } },
    ])
    expect(registry.getMyEvents('solo-box')).toEqual([
      { name: 'pick', event: 'pick', pams: '', actions: null, actionValue: {} },
    ])
    expect(registry.getMyEvents('vx-obj').map((e) => e.actions)).toEqual([[]])
  })

  it('returns templates that callers may edit freely', () => {
    const registry = new ComponentRegistry(host())
    registry.getEvents('x')[0].actions!.push('AC_1')
    expect(registry.getEvents('x')[0].actions).toEqual([])
  })
})

describe('install', () => {
  const text = () => ({
    name: 'vx-text',
    type: 'text',
    label: '内容文本',
    icon: 'icon-text',
    props: { width: { default: 10 } },
    render: () => h('p', 'hi'),
  })

  it('keeps the definition in the maps when there is no view application yet', () => {
    const { error } = spyConsole()
    const registry = new ComponentRegistry(host())
    expect(registry.install(text())).toBe(true)
    expect(error).toHaveBeenCalledWith('组件注册失败，缺少vapp')
    expect(registry.iComponentsInfo['vx-text']).toEqual({
      name: 'vx-text',
      type: 'text',
      label: '内容文本',
      icon: 'icon-text',
    })
    expect(registry.getItems()['vx-text'].label).toBe('内容文本')
  })

  it('registers a copy with the view application', () => {
    const vapp = newVapp()
    const registry = new ComponentRegistry(host(vapp))
    const def = text()
    registry.install(def)
    const registered = vapp.component('vx-text') as ComponentDefinition
    expect(registered).toBe(registry.iComponents['vx-text'])
    expect(registered).not.toBe(def)
    expect(registered.render).toBe(def.render)
  })

  it('does not let later changes of the definition reach the installed copy', () => {
    const registry = new ComponentRegistry(host(newVapp()))
    const def = text()
    registry.install(def)
    def.label = 'changed'
    def.props.width.default = 99
    expect(registry.iComponents['vx-text'].label).toBe('内容文本')
    expect(registry.getDefaultData('vx-text').width).toBe(10)
  })

  it.each([
    ['no name', { label: 'x' }, '缺少组件名'],
    ['empty name', { name: '' }, '缺少组件名'],
  ])('skips a definition with %s', (_case, def, message) => {
    const { warn } = spyConsole()
    const registry = new ComponentRegistry(host())
    expect(registry.install(def)).toBe(false)
    expect(warn).toHaveBeenCalledWith(message)
    expect(Object.keys(registry.iComponents)).toEqual([])
  })

  it('installs the queue; installing it again into the same view application warns', () => {
    const { warn } = spyConsole()
    const vapp = newVapp()
    const registry = new ComponentRegistry(host(vapp))
    registry.add([text(), { name: 'vx-b' }])
    registry.install()
    expect(Object.keys(registry.iComponentsInfo)).toEqual(['vx-text', 'vx-b'])
    expect(vapp.component('vx-b')).toBeTruthy()
    expect(warn).not.toHaveBeenCalled()

    registry.install()
    expect(warn.mock.calls).toEqual([['重复组件名:vx-text'], ['重复组件名:vx-b']])
  })

  it('registers the installed components with a new view application after remove/create', () => {
    spyConsole()
    const app = host(newVapp())
    const registry = new ComponentRegistry(app)
    registry.add(text())
    registry.install()
    app.vapp = newVapp()
    registry.install()
    expect(app.vapp.component('vx-text')).toBe(registry.iComponents['vx-text'])
  })
})

describe('del, removeAll', () => {
  it('removes from the queue and the maps but not from the view application', () => {
    const vapp = newVapp()
    const registry = new ComponentRegistry(host(vapp))
    registry.install([{ name: 'vx-a' }, { name: 'vx-b' }, { name: 'vx-c' }])
    expect(registry.del(['vx-a', 'vx-b'])).toBe(true)
    expect(registry.componentItems.map((def) => def.name)).toEqual(['vx-c'])
    expect(Object.keys(registry.iComponentsInfo)).toEqual(['vx-c'])
    expect(vapp.component('vx-a')).toBeTruthy()
    expect(registry.del('missing')).toBe(false)

    registry.add({ name: 'queued-only' })
    registry.removeAll()
    expect(Object.keys(registry.iComponents)).toEqual([])
    expect(registry.componentItems.map((def) => def.name)).toEqual(['queued-only'])
  })
})

describe('reload', () => {
  it('needs a view application', () => {
    const { error } = spyConsole()
    const registry = new ComponentRegistry(host())
    expect(registry.reload()).toBe(false)
    expect(error).toHaveBeenCalledWith('组件注册失败，缺少app')
  })

  it('re-registers every installed component merged with the base', () => {
    const { warn } = spyConsole()
    const vapp = newVapp()
    const registry = new ComponentRegistry(host(vapp))
    registry.install({ name: 'vx-a', props: { width: { default: 5 } } })
    const base = { inheritAttrs: false, props: { width: { default: 1 }, x: { default: 0 } } }
    expect(registry.reload(base)).toBe(true)
    const merged = vapp.component('vx-a') as ComponentDefinition
    expect(merged).toBe(registry.iComponents['vx-a'])
    expect(merged.inheritAttrs).toBe(false)
    expect(registry.getDefaultData('vx-a')).toMatchObject({ width: 5, x: 0 })
    // The framework would warn about a second registration under the same name.
    expect(warn).not.toHaveBeenCalled()
  })
})
