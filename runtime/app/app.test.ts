import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createScreen } from './create-screen'
import { eventBus } from '../bus'
import { RuntimeEvents } from '../bus'

const page = (id: string, components: unknown[] = [], extra = {}) => ({
  id,
  name: 'vx-module',
  type: 'content',
  title: id,
  x: 0,
  y: 0,
  components,
  ...extra,
})
const text = (id: string, x: number, y: number, extra = {}) => ({
  id,
  name: 'vx-text',
  type: 'text',
  mid: 'p1',
  x,
  y,
  width: 10,
  height: 10,
  zIndex: 1,
  ...extra,
})

function newApp() {
  return createScreen({ dom: null, scale: false, interaction: false })
}

let warn: ReturnType<typeof vi.spyOn>
let error: ReturnType<typeof vi.spyOn>
beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {})
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
  error = vi.spyOn(console, 'error').mockImplementation(() => {})
})
afterEach(() => {
  vi.restoreAllMocks()
  document.body.innerHTML = ''
})

describe('loading and saving', () => {
  it('gives a document without pages one empty page "default", and saves it', async () => {
    const app = newApp()
    await app.initData({ id: 'A_0123456789', title: 't' })
    const saved = app.getData()
    expect(saved.modules).toHaveLength(1)
    expect(saved.modules![0]).toMatchObject({ id: 'default', components: [] })
    expect(app.id).toBe('A_0123456789')
  })

  it('drops unknown top-level fields and keeps network defaults beside a given host', async () => {
    const app = newApp()
    await app.initData({ id: 'A_x', stray: 1, network: { host: 'http://h' } })
    const saved = app.getData()
    expect(saved).not.toHaveProperty('stray')
    expect(saved.network).toEqual({
      host: 'http://h',
      method: 'GET',
      offline: false,
      headers: {},
      watch: '',
    })
    expect(saved).toMatchObject({ width: 800, height: 600, scaleMode: 'auto', creattime: null })
  })

  it('writes fields in the saved order, collections after the info', async () => {
    const app = newApp()
    await app.initData(JSON.stringify({ id: 'A_order' }))
    const keys = Object.keys(app.getData())
    expect(keys.slice(-6)).toEqual([
      'globalData',
      'modules',
      'actions',
      'events',
      'plugins',
      'remote',
    ])
  })

  it('never saves temporary items and nulls incomplete triggers', async () => {
    const app = newApp()
    const trigger = { operator: '==', value: 3, action: 'AC_0123456789', actionValue: null }
    await app.initData({
      globalData: [
        { id: 'GD_aaaaaaaaaa', name: 'a', type: 'temp', value: 1 },
        { id: 'GD_bbbbbbbbbb', name: 'b', value: 2, trigger },
        { id: 'GD_cccccccccc', name: 'c', value: 3, trigger: { operator: '==' } },
        { id: 'GD_dddddddddd', name: 'd', type: 'temp', value: 4 },
      ],
    })
    expect(app.data.gData.getGData('GD_query')).toMatchObject({ type: 'temp', name: 'url参数' })
    const saved = app.getData().globalData!
    expect(saved.map((i) => i.id)).toEqual(['GD_bbbbbbbbbb', 'GD_cccccccccc'])
    expect(saved[0].trigger).toEqual(trigger)
    expect(saved[1].trigger).toBeNull()
  })

  it('round-trips a group with relative member coordinates and order, clearing selection', async () => {
    const doc = {
      id: 'A_group',
      modules: [
        page('p1', [
          {
            id: 'group_0123456789',
            name: 'vx-sprite-group',
            type: 'group',
            mid: 'p1',
            x: 10,
            y: 20,
            width: 50,
            height: 60,
            zIndex: 2,
            selected: true,
            components: [
              text('sprite_b', 40, 50, { gpid: 'group_0123456789', selected: true }),
              text('sprite_a', 0, 0, { gpid: 'group_0123456789' }),
            ],
          },
          text('sprite_c', 5, 5, { selected: true }),
        ]),
      ],
    }
    const app = newApp()
    await app.initData(doc)
    const saved = app.getData()
    const group = saved.modules![0].components[0] as any
    expect(group.components.map((m: any) => [m.id, m.x, m.y])).toEqual([
      ['sprite_b', 40, 50],
      ['sprite_a', 0, 0],
    ])
    expect(JSON.stringify(saved)).not.toContain('"selected":true')
    expect(app.data.getElement('sprite_c')).toMatchObject({ selected: false })

    const again = newApp()
    await again.initData(saved)
    expect(again.getData().modules).toEqual(saved.modules)
  })

  it('round-trips through the enciphered project file', async () => {
    const app = newApp()
    await app.initData({
      id: 'A_cipher0001',
      title: '加密',
      modules: [page('p1', [text('s1', 1, 2)])],
    })
    const file = await app.getData(true)
    expect(file).toBeInstanceOf(Blob)
    const again = newApp()
    await again.initData(file)
    expect(again.getData()).toEqual(app.getData())
  })

  it('rejects a file made with another key', async () => {
    const garbage = new Blob([new Uint8Array(32).fill(7)])
    await expect(newApp().initData(garbage)).rejects.toThrow('项目文件无法解密')
  })

  it.each([
    ['a number', 42],
    ['a list', [1, 2]],
    ['unparsable text', '{oops'],
    ['JSON text of a list', '[1]'],
    ['nothing', null],
  ])('rejects %s', async (_, value) => {
    await expect(newApp().initData(value)).rejects.toThrow('数据格式无效')
  })

  it('announces the load on the bus', async () => {
    const seen = vi.fn()
    eventBus.addEventListener(RuntimeEvents.DATA_LOADED, seen)
    const app = newApp()
    await app.initData({ id: 'A_loaded' })
    expect(seen).toHaveBeenCalledWith(app.data, true)
    eventBus.removeEventListener(RuntimeEvents.DATA_LOADED, seen)
  })
})

describe('life cycle', () => {
  it('refuses a second view application and displays only once per container', async () => {
    document.body.innerHTML = '<div id="c1"></div>'
    const app = createScreen({ dom: '#c1' })
    expect(app.create()).toBe(false)
    expect(app.display()).toBe(true)
    expect(app.AppSetup.status).toBe('display')
    expect(document.querySelector('#c1 #vx-stage')).not.toBeNull()

    const other = createScreen({ dom: '#c1' })
    expect(other.display()).toBe(false)
    expect(error).toHaveBeenCalledWith('app加载的DOM已有内容')

    app.remove()
    expect(app.vapp).toBeNull()
    expect(app.AppSetup.status).toBe('remove')
    expect(other.display()).toBe(true)
    other.destroy()
    // A removed application can be created and displayed again.
    expect(app.create()).toBe(true)
    expect(app.display()).toBe(true)
    app.destroy()
  })

  it('reports a missing view application and a missing container', () => {
    const app = createScreen({ dom: '#nowhere' })
    expect(app.display()).toBe(false)
    expect(error).toHaveBeenCalledWith('#nowhere错误')
    app.remove()
    expect(app.display()).toBe(false)
    expect(warn).toHaveBeenCalledWith('app没有创建')
  })

  it('displays on load only when asked to', async () => {
    document.body.innerHTML = '<div id="c2"></div><div id="c3"></div>'
    const shown = createScreen({ dom: '#c2', display: true, data: { id: 'A_shown' } })
    const hidden = createScreen({ dom: '#c3', data: { id: 'A_hidden' } })
    await vi.waitFor(() => expect(shown.AppSetup.status).toBe('display'))
    expect(hidden.AppSetup.status).toBe('create')
    shown.destroy(true)
    hidden.destroy(true)
    expect(shown.AppSetup.status).toBe('destroy')
  })

  it('destroying stops following window resizes', async () => {
    const app = newApp()
    await app.initData({})
    const reset = vi.spyOn(app.data, 'resetScale')
    window.dispatchEvent(new Event('resize'))
    expect(reset).toHaveBeenCalledTimes(1)
    app.destroy()
    window.dispatchEvent(new Event('resize'))
    expect(reset).toHaveBeenCalledTimes(1)
  })

  it('lets the design height follow the container under parentSize', async () => {
    document.body.innerHTML = '<div id="outer"><div id="c4"></div></div>'
    const outer = document.getElementById('outer')!
    Object.defineProperty(outer, 'clientWidth', { value: 1000 })
    Object.defineProperty(outer, 'clientHeight', { value: 500 })
    const app = createScreen({ dom: '#c4' })
    await app.initData({ width: 1920, height: 1080, parentSize: true })
    expect(app.appInfo.height).toBe(1080)
    app.display()
    expect(app.appInfo.height).toBe(960)
    expect(app.data.info.height).toBe(1080)
    app.destroy()
  })
})
