import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { nextTick } from 'vue'
import { interval } from '../utils'
import { eventBus } from '../bus'
import { requestObjects } from '../request'
import { fakeNetwork, loadApp, resetDataPage, settle } from './testing'

let network: ReturnType<typeof fakeNetwork>
beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {})
  network = fakeNetwork({
    data: {
      list: [
        { d: '01', v: 3 },
        { d: '02', v: 5 },
      ],
    },
  })
})
afterEach(() => {
  vi.useRealTimers()
  network.restore()
  resetDataPage()
  localStorage.clear()
  vi.restoreAllMocks()
})

const source = (id: string, extra = {}) => ({
  id,
  url: '/' + id,
  body: '',
  method: '',
  itval: 0,
  extractRule: '',
  ...extra,
})
const dataset = {
  x: { name: '日期', path: 'data.list', mapKey: 'd' },
  y: [{ name: '值', path: 'data.list', mapKey: 'v' }],
}

describe('loading', () => {
  it('posts "data-loaded" with everything loaded, then requests', async () => {
    const seen: unknown[] = []
    eventBus.addEventListener('data-loaded', (appData: any) =>
      seen.push([network.fetch.mock.calls.length, appData.gData.getGData('GD_r000000000')?.value]),
    )
    await loadApp({
      remote: [source('RD_r000000000')],
      globalData: [{ id: 'GD_r000000000', name: 'r', type: 'remote', value: 'RD_r000000000' }],
    })
    eventBus.clear('data-loaded')
    expect(seen).toEqual([[0, 'RD_r000000000']])
    expect(network.fetch).toHaveBeenCalledTimes(1)
  })

  it('requests every source once after "data-loaded" and fills it through its rule', async () => {
    const app = await loadApp({
      remote: [source('RD_a000000000', { extractRule: dataset }), source('RD_b000000000')],
    })
    expect(network.urls()).toEqual(['/RD_a000000000?', '/RD_b000000000?'])
    const a = app.data.rData.getRemote('RD_a000000000')!
    expect([a.status, a.loading]).toEqual(['request', true])
    await settle()
    expect([a.status, a.loading, a.err]).toEqual(['success', false, null])
    expect(a.data.data).toEqual([
      ['日期', '值'],
      ['01', 3],
      ['02', 5],
    ])
    expect(a.sourceData).toEqual({
      data: {
        list: [
          { d: '01', v: 3 },
          { d: '02', v: 5 },
        ],
      },
    })
    expect(JSON.parse(localStorage.getItem('RD_a000000000')!)).toEqual(a.data.data)
    const b = app.data.rData.getRemote('/RD_b000000000', true)!
    expect(b.data.data).toEqual(b.sourceData)
  })

  it('saves the sources in list order with empty defaults', async () => {
    const app = await loadApp({ remote: [{ id: 'RD_s000000000', url: '/s' }] })
    expect(app.getData().remote).toEqual([
      { id: 'RD_s000000000', url: '/s', body: '', method: '', itval: 0, extractRule: '' },
    ])
  })
})

describe('failures', () => {
  it('leave status "success" with err and the old data; a non-forced request retries only them', async () => {
    const app = await loadApp({ remote: [source('RD_ok00000000'), source('RD_bad0000000')] })
    await settle()
    const bad = app.data.rData.getRemote('RD_bad0000000')!
    const old = bad.data.data
    network.set((url: string) => (url.includes('bad') ? new Error('offline') : { n: 2 }))
    const errors: unknown[] = []
    bad.on('error', (e: unknown) => errors.push(e))
    await bad.request()
    expect([bad.status, (bad.err as Error).message, bad.data.data]).toEqual([
      'success',
      'offline',
      old,
    ])
    expect(errors).toHaveLength(1)

    network.fetch.mockClear()
    app.data.rData.requestData()
    await settle()
    expect(network.urls()).toEqual(['/RD_bad0000000?'])

    network.set({ n: 3 })
    app.data.rData.requestData()
    await settle()
    expect([bad.err, bad.data.data]).toEqual([null, { n: 3 }])
  })

  it('a non-JSON answer ends the request with a clear err; the next request goes out', async () => {
    network.set('<html>')
    const app = await loadApp({ remote: [source('RD_html000000')] })
    await settle()
    const html = app.data.rData.getRemote('RD_html000000')!
    expect(html.status).toBe('success')
    expect(String(html.err)).toContain('接口返回数据格式错误')
    network.set({ ok: true })
    await html.request()
    expect(html.data.data).toEqual({ ok: true })
  })

  it('offline sends nothing and keeps the status', async () => {
    const app = await loadApp({ network: { offline: true }, remote: [source('RD_off0000000')] })
    expect(network.fetch).not.toHaveBeenCalled()
    expect(app.data.rData.getRemote('RD_off0000000')!.status).toBe('wait')
  })
})

describe('polling', () => {
  it('in play mode requests every itval seconds; readRemote three times leaves one timer', async () => {
    vi.useFakeTimers()
    const app = await loadApp({ remote: [source('RD_p000000000', { itval: 5 })] }, true)
    await settle()
    expect(network.fetch).toHaveBeenCalledTimes(1)
    await vi.advanceTimersByTimeAsync(4999)
    expect(network.fetch).toHaveBeenCalledTimes(1)
    await vi.advanceTimersByTimeAsync(1)
    expect(network.fetch).toHaveBeenCalledTimes(2)
    await vi.advanceTimersByTimeAsync(10000)
    expect(network.fetch).toHaveBeenCalledTimes(4)

    const polled = app.data.rData.getRemote('/RD_p000000000', true)!
    for (let i = 0; i < 3; i++) {
      await polled.request(undefined, { page: i })
    }
    expect(network.urls().slice(-3)).toEqual([
      '/RD_p000000000?page=0',
      '/RD_p000000000?page=1',
      '/RD_p000000000?page=2',
    ])
    expect(interval.size).toBe(1)
    polled.stopInterval()
    expect(interval.size).toBe(0)
  })

  it('never in edit mode', async () => {
    vi.useFakeTimers()
    await loadApp({ remote: [source('RD_e000000000', { itval: 5 })] }, false)
    await vi.advanceTimersByTimeAsync(20000)
    expect(network.fetch).toHaveBeenCalledTimes(1)
    expect(interval.size).toBe(0)
  })
})

describe('rules and settings', () => {
  it('refills when the rule changes, in place or by shape', async () => {
    const app = await loadApp({ remote: [source('RD_r000000000', { extractRule: dataset })] })
    await settle()
    const remote = app.data.rData.getRemote('RD_r000000000')!
    const rule = remote.extractRule
    remote.setExtractRule({ name: 'days', path: 'data.list', mapKey: 'd' })
    expect(remote.extractRule).toBe(rule)
    await nextTick()
    expect(remote.data.data).toEqual({ days: ['01', '02'] })
    remote.setExtractRule([{ name: 'total', path: 'data.list.1.v' }])
    expect(remote.data.data).toEqual({ total: 5 })
    ;(remote.extractRule as any[])[0].path = 'data.list.0.v'
    await nextTick()
    expect(remote.data.data).toEqual({ total: 3 })
    expect(remote.getExtractRule()).toEqual([{ name: 'total', path: 'data.list.0.v' }])
  })

  it('setData changes only what is given; a new address is a new request', async () => {
    const app = await loadApp({ remote: [source('RD_d000000000', { itval: 2 })] })
    const remote = app.data.rData.getRemote('RD_d000000000')!
    remote.setData({ url: '', method: '', itval: Number.NaN })
    expect(remote.getData()).toMatchObject({ url: '/RD_d000000000', itval: 2 })
    remote.setData({ url: '/moved', method: 'post', body: [{ key: 'a', value: 1 }], itval: 0 })
    expect(remote.requestObject.options).toEqual({
      url: '/moved',
      method: 'post',
      body: [{ key: 'a', value: 1 }],
    })
    expect(requestObjects.size).toBe(1)
    await remote.request()
    expect(network.fetch.mock.calls.at(-1)).toMatchObject([
      '/moved',
      { method: 'post', body: '{"a":1}' },
    ])
  })

  it('removing a source destroys it with its request object and polling', async () => {
    vi.useFakeTimers()
    const app = await loadApp({ remote: [source('RD_x000000000', { itval: 1 })] }, true)
    const { rData } = app.data
    rData.delRemote('/RD_x000000000')
    expect(rData.getRemote('RD_x000000000')).toBeNull()
    expect([requestObjects.size, interval.size, rData.list.length]).toEqual([0, 0, 0])
  })
})
