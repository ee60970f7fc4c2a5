import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { nextTick } from 'vue'
import { eventBus } from '../bus'
import { getRemote } from './remote-registry'
import { MISSING_NAME } from './global-manager'
import { fakeNetwork, loadApp, resetDataPage, settle } from './testing'

let network: ReturnType<typeof fakeNetwork>
let warn: ReturnType<typeof vi.spyOn>
beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {})
  warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
  network = fakeNetwork({})
})
afterEach(() => {
  network.restore()
  resetDataPage()
  eventBus.clear()
  vi.restoreAllMocks()
  history.replaceState(null, '', '/')
})

const trigger = (operator: string, action = 'AC_run0000000') => ({
  operator,
  value: 3,
  action,
  actionValue: null,
})

describe('the URL-parameter item', () => {
  it.each([
    ['/p?city=%E5%8C%97%E4%BA%AC&x=1', { city: '北京', x: '1' }],
    ['/p#/view?x=2', { x: '2' }],
    ['/p?a=1&a=2#b=3', { a: '2' }],
  ])('%s', async (address, params) => {
    history.replaceState(null, '', address)
    const app = await loadApp({})
    const item = app.data.gData.getGData('GD_query')!
    expect(item).toMatchObject({ name: 'url参数', type: 'temp', value: { data: params } })
    expect(app.data.gData.getGDataList()[0]).toBe(item)
  })
})

describe('addGData', () => {
  it('stores an item, a value with a name, and refuses a bare value', async () => {
    const app = await loadApp({})
    const { gData } = app.data
    const item = gData.addGData({ id: 'GD_a000000000', name: 'a', value: [1] }) as any
    expect(item).toMatchObject({
      type: 'source',
      value: [1],
      trigger: { operator: '', action: '' },
    })
    expect(item.uptime).toBeTypeOf('number')
    expect(gData.addGData({ id: 'GD_a000000000', value: 'other' })).toBe(item)
    const named = gData.addGData(5, 'five') as any
    expect(named).toMatchObject({ name: 'five', type: 'source', value: 5 })
    expect(named.id).toMatch(/^GD_.{10}$/)
    expect(gData.addGData(5)).toBe(false)
    expect(warn).toHaveBeenCalledWith(MISSING_NAME)
    expect(gData.getGDataList().map((i) => i.id)).toEqual(['GD_query', 'GD_a000000000', named.id])
  })

  it('a remote definition is registered as a source; deleting the item leaves it', async () => {
    const app = await loadApp({})
    const { gData, rData } = app.data
    const item = gData.addGData({ url: '/api', itval: 0 }, 'api', 'remote') as any
    expect(item.value).toMatch(/^RD_.{10}$/)
    expect(rData.getRemote(item.value)?.url).toBe('/api')
    gData.delGData(item.id)
    expect(gData.getGData(item.id)).toBeNull()
    expect(getRemote(item.value)).not.toBeNull()
    expect(app.getData().remote!.map((r: any) => r.id)).toEqual([item.value])
  })

  it('editGData replaces the stored item of that id', async () => {
    const app = await loadApp({ globalData: [{ id: 'GD_e000000000', name: 'e', value: 1 }] })
    const { gData } = app.data
    const next = { id: 'GD_e000000000', name: 'e2', type: 'source', value: 2 }
    expect(gData.editGData(next)).toMatchObject(next)
    expect(gData.getGData('GD_e000000000')).toMatchObject({ name: 'e2' })
    expect(gData.editGData('GD_missing00', next)).toBe(false)
  })
})

describe('saving', () => {
  it('drops the URL item and writes incomplete triggers as null', async () => {
    const items = [
      { id: 'GD_none000000', name: 'n', value: 1, trigger: { operator: '', action: 'AC_x' } },
      { id: 'GD_noact00000', name: 'm', value: 1, trigger: { operator: '==', action: '' } },
      { id: 'GD_full000000', name: 'f', value: 1, trigger: trigger('>') },
      { id: 'GD_temp000000', name: 't', type: 'temp', value: 1 },
    ]
    const app = await loadApp({ globalData: items })
    const saved = app.getData().globalData!
    expect(saved.map((i) => [i.id, i.trigger])).toEqual([
      ['GD_none000000', null],
      ['GD_noact00000', null],
      ['GD_full000000', trigger('>')],
    ])
  })
})

describe('triggers', () => {
  async function withTrigger(actionValue: unknown = null) {
    const app = await loadApp({
      actions: [{ id: 'AC_run0000000', action: 'show', target: 'x', value: 'own' }],
      globalData: [
        { id: 'GD_t000000000', name: 't', value: 0, trigger: { ...trigger('=='), actionValue } },
      ],
    })
    const posted: any[] = []
    // The bus lets one "action" per 10 ms through; start clear of the previous test's.
    await new Promise((done) => setTimeout(done, 12))
    eventBus.addEventListener('action', (message) => posted.push(message))
    return { app, item: app.data.gData.getGData('GD_t000000000')!, posted }
  }

  it.each([3, '3'])(
    '"==" 3 fires once when the value becomes %j, not again for the same value',
    async (value) => {
      const { app, item, posted } = await withTrigger()
      await nextTick()
      expect(posted).toHaveLength(0)
      item.value = value
      await nextTick()
      item.value = value
      await nextTick()
      expect(posted).toEqual([
        {
          sprid: '',
          appid: app.id,
          data: { id: 'AC_run0000000', action: 'show', target: 'x', value: 'own', description: '' },
        },
      ])
    },
  )

  it('a false comparison posts nothing; actionValue replaces the action value', async () => {
    const { item, posted } = await withTrigger({ v: 1 })
    item.value = 4
    await nextTick()
    expect(posted).toHaveLength(0)
    item.value = 3
    await nextTick()
    expect(posted[0].data.value).toEqual({ v: 1 })
  })

  it('a remote item fires on an arriving answer, in edit mode too', async () => {
    await new Promise((done) => setTimeout(done, 12))
    network.set(5)
    const app = await loadApp({
      actions: [{ id: 'AC_run0000000', action: 'show', target: 'x', value: true }],
      remote: [{ id: 'RD_lvl0000000', url: '/lvl' }],
      globalData: [
        {
          id: 'GD_lvl0000000',
          name: 'lvl',
          type: 'remote',
          value: 'RD_lvl0000000',
          trigger: {
            operator: '==',
            value: 'GD_five000000',
            action: 'AC_run0000000',
            actionValue: false,
          },
        },
        { id: 'GD_five000000', name: 'five', value: '5' },
      ],
    })
    const posted: any[] = []
    eventBus.addEventListener('action', (message) => posted.push(message))
    await settle()
    await nextTick()
    expect(app.AppSetup.interaction).toBe(false)
    expect(posted.map((m) => m.data.value)).toEqual([false])
  })

  it.each([
    [2, '>', '10', false],
    ['2', '>', '10', true],
    [10, '>=', '10', true],
    [null, '<', 1, true],
    [1, '!=', 2, false],
  ])('%j %s %j is %s', async (left, operator, right, expected) => {
    const { looseCompare } = await import('./triggers')
    expect(looseCompare(left, operator, right)).toBe(expected)
  })
})
