import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { reactive, ref } from 'vue'
import { EventBus, eventBus } from '../bus'
import { actions as catalogue } from '../constants'
import { ActionController } from './controller'
import { APP_ID, loadedApp, quietConsole, sampleDocument } from './testing'

let log: ReturnType<typeof quietConsole>
beforeEach(() => {
  log = quietConsole()
})
afterEach(() => {
  eventBus.clear()
  vi.restoreAllMocks()
})

/** Posts at once, past the throttle, so each test sees exactly what it posts. */
const post = (data: unknown, appid = APP_ID, sprid = '') =>
  eventBus.emit('action', { sprid, appid, data }, true)

const visible = (app: Awaited<ReturnType<typeof loadedApp>>, ids: string[]) =>
  ids.map((id) => app.data.mData.getElement(id)!.visible)

describe('dispatch', () => {
  it('runs a list in order and ignores messages for another application', async () => {
    const app = await loadedApp()
    post({ action: 'sendData', target: 'a', value: 'other' }, 'A_someoneelse')
    expect(app.data.mData.getElement('a')!.data).not.toBe('other')
    post([
      { action: 'sendData', target: 'a', value: 1 },
      { action: 'sendData', target: 'a', value: 2 },
    ])
    expect(app.data.mData.getElement('a')!.data).toBe(2)
  })

  it('keeps running the list after an unknown type and after a failing handler', async () => {
    const app = await loadedApp()
    app.controller.actions.boom = () => {
      throw new Error('boom')
    }
    post([
      { action: 'nothing', target: 'a' },
      { action: 'boom', target: 'a' },
      { action: 'show', target: 'b', value: false },
    ])
    expect(visible(app, ['b'])).toEqual([false])
    expect(log.warnings()).toContain('nothing动作不存在')
    expect(log.errors()).toHaveLength(1)
  })

  it('hides the two remaining elements of a list naming a deleted one', async () => {
    const app = await loadedApp()
    app.data.mData.delElement('b')
    post({ action: 'show', target: ['a', 'b', 'c'], value: false })
    expect(visible(app, ['a', 'c'])).toEqual([false, false])
  })

  it('lets two messages of one trigger through within 10 ms, and alternating triggers all', async () => {
    let now = 0
    const bus = new EventBus({ now: () => now })
    const app = await loadedApp()
    const controller = new ActionController(app, { bus })
    const seen: string[] = []
    controller.actions.mark = (_target, value) => seen.push(value)
    const run = (sprids: string[]) => {
      seen.length = 0
      now += 1000
      for (const sprid of sprids) {
        bus.execute({ action: 'mark', value: sprid }, sprid, APP_ID)
        now += 3
      }
      return [...seen]
    }
    expect(run(['A', 'A', 'A'])).toEqual(['A', 'A'])
    expect(run(['A', 'B', 'A'])).toEqual(['A', 'B', 'A'])
  })

  it('listens on the reserved "appAction" channel without acting', async () => {
    await loadedApp()
    expect(eventBus.listenerCount('appAction')).toBe(1)
    expect(() => eventBus.emit('appAction', { data: 1 }, true)).not.toThrow()
  })
})

describe('built-in handlers', () => {
  it('toggles, sends data and merges review data but not a new id', async () => {
    const app = await loadedApp()
    post([
      { action: 'toggle', target: ['a', 'b'] },
      { action: 'toggle', target: 'b' },
      { action: 'sendData', target: ['a', 'c'], value: { n: 1 } },
    ])
    expect(visible(app, ['a', 'b'])).toEqual([false, true])
    expect(app.data.mData.getElement('c')!.data).toEqual({ n: 1 })
    eventBus.reviewData('c', { title: 'new' }, APP_ID)
    eventBus.reviewData('c', { id: 'x', title: 'bad' }, APP_ID)
    expect(app.data.mData.getElement('c')!.title).toBe('new')
    expect(log.warnings()).toContain('x不能替换')
  })

  it('switches content pages only, leaving fixed and pop-up pages alone', async () => {
    const app = await loadedApp()
    app.data.mData.getModule('o')!.visible = true
    post({ action: 'singleModule', value: 'p2' })
    const shown = app.data.mData.getModuleList().map((p) => [p.id, p.visible])
    expect(shown).toEqual([
      ['p1', false],
      ['p2', true],
      ['f', true],
      ['o', true],
    ])
  })

  it.each([
    ['', 'o', [true, false]],
    [true, 'o', [true, true]],
    [false, 'o', [false, false]],
    ['', 'p1', [true, true]],
  ])('popup with value %j on page %s', async (value, target, expected) => {
    const app = await loadedApp()
    const page = app.data.mData.getModule(target)!
    const results: unknown[] = []
    for (let i = 0; i < 2; i++) {
      post({ action: 'popup', target, value })
      results.push(page.visible)
    }
    expect(results).toEqual(expected)
  })

  it.each([
    ['a', 'https://example.com/x', { href: 'https://example.com/x', open: [] }],
    ['', 'https://example.com/x', { open: [['https://example.com/x', '_blank', 'noopener']] }],
    ['win2', '/local', { open: [['/local', 'win2']] }],
    ['a', 'javascript:alert(1)', { open: [] }],
    ['', '', { open: [] }],
  ])('href with value %j to %s', async (value, target, expected) => {
    const app = await loadedApp()
    const open: unknown[] = []
    const fake = {
      location: { href: 'http://page.test/index.html' },
      open: (...args: unknown[]) => open.push(args),
    }
    app.controller.window = fake
    post({ action: 'href', target, value })
    expect({ href: fake.location.href, open }).toMatchObject(expected)
  })

  it('requests a remote source by id or address with the value as extra body', async () => {
    const app = await loadedApp()
    const request = vi.fn()
    const source = { url: 'http://api.test/d', request }
    const getRemote = vi.fn((key: string, byUrl?: boolean) =>
      key === 'RD_0123456789' || (byUrl && key === source.url) ? source : null,
    )
    Object.assign(app.data.rData, { getRemote })
    post([
      { action: 'readRemote', target: ['RD_0123456789'], value: { page: 2 } },
      { action: 'readRemote', target: 'http://api.test/d', value: null },
      { action: 'readRemote', target: 'RD_missing000', value: null },
    ])
    expect(request.mock.calls).toEqual([
      [undefined, { page: 2 }],
      [undefined, null],
    ])
  })

  it('merges into an observable object value, replaces any other, fills a holder', async () => {
    const app = await loadedApp()
    const items: Record<string, any> = {
      GD_obj0000000: { id: 'GD_obj0000000', value: reactive({ a: 1, b: 2 }) },
      GD_txt0000000: { id: 'GD_txt0000000', value: '' },
      GD_ref0000000: { id: 'GD_ref0000000', value: ref(1) },
    }
    Object.assign(app.data.gData, { getGData: (id: string) => items[id] ?? null })
    post([
      { action: 'setGData', target: 'GD_obj0000000', value: { b: 3 } },
      { action: 'setGData', target: 'GD_txt0000000', value: 'set' },
      { action: 'setGData', target: 'GD_ref0000000', value: 5 },
      { action: 'setGData', target: 'GD_gone000000', value: 5 },
    ])
    expect(items.GD_obj0000000.value).toEqual({ a: 1, b: 3 })
    expect(items.GD_txt0000000.value).toBe('set')
    expect(items.GD_ref0000000.value.value).toBe(5)
  })
})

describe('plugin action types', () => {
  const handle = () => {}

  it.each([
    [{ action: 'show', handle }, '已存在'],
    [{ action: 'reviewData', handle }, 'reviewData动作已存在'],
    [{ action: 'nohandle' }, '缺少动作方法函数'],
    [{ name: 'x', handle }, '缺少action名称'],
  ])('refuses %j with a warning', async (definition, warning) => {
    const app = await loadedApp()
    expect(app.controller.useAction(definition)).toBe(false)
    expect(log.warnings().some((w) => w.endsWith(warning))).toBe(true)
    expect(catalogue).toHaveLength(8)
  })

  it('normalises, lists, runs and removes a type', async () => {
    const app = await loadedApp()
    const seen: unknown[] = []
    app.controller.useAction({
      action: 'blink',
      handle(target, value) {
        seen.push([this === app, target.map((e: { id: string }) => e.id), value])
      },
    })
    expect(catalogue.at(-1)).toEqual({
      name: '无名动作',
      action: 'blink',
      target: 'component',
      valueType: null,
      value: '',
    })
    post({ action: 'blink', target: ['a', 'c'], value: 7 })
    expect(seen).toEqual([[true, ['a', 'c'], 7]])
    expect(app.controller.remove('show')).toBe(false)
    app.controller.removeAll()
    expect(catalogue.map((entry) => entry.action)).not.toContain('blink')
    expect(app.controller.actions.blink).toBeUndefined()
  })

  it('registers the built-in move and inturn, gone again when the data is cleared', async () => {
    const { builtinPlugin } = await import('../components/plugin')
    const app = await loadedApp()
    builtinPlugin(app)
    post({ action: 'inturn', target: ['a', 'b', 'c'], value: 'b' })
    expect(visible(app, ['a', 'b', 'c'])).toEqual([false, true, false])
    // A second application of the page gets the handlers of the listed types too.
    const second = await loadedApp(sampleDocument({ id: 'A_second0001' }))
    builtinPlugin(second)
    expect(second.controller.actions.move).toBeTypeOf('function')
    app.destroy(true)
    expect(catalogue.map((entry) => entry.action)).toContain('move')
    second.destroy(true)
    expect(catalogue).toHaveLength(8)
  })
})
