import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { isReactive, nextTick, watchEffect } from 'vue'
import { resolveElementData } from '../stage/element-data'
import { fakeNetwork, loadApp, resetDataPage, settle } from './testing'

let network: ReturnType<typeof fakeNetwork>
beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {})
  network = fakeNetwork({ list: [{ name: 'first' }, { name: 'second' }] })
})
afterEach(() => {
  network.restore()
  resetDataPage()
  localStorage.clear()
  sessionStorage.clear()
  document.cookie = 'who=; expires=Thu, 01 Jan 1970 00:00:00 GMT'
  vi.restoreAllMocks()
})

const doc = {
  remote: [{ id: 'RD_src0000000', url: '/list', body: '', method: '', itval: 0, extractRule: '' }],
  globalData: [
    { id: 'GD_text000000', name: 'text', value: 'abc' },
    { id: 'GD_obj0000000', name: 'obj', value: { a: { b: [10, 20] } } },
    { id: 'GD_rem0000000', name: 'rem', type: 'remote', value: 'RD_src0000000' },
    { id: 'GD_gone000000', name: 'gone', type: 'remote', value: 'RD_missing000' },
    { id: 'GD_loc0000000', name: 'loc', type: 'local', value: { source: 'local', key: 'k' } },
    { id: 'GD_ses0000000', name: 'ses', type: 'local', value: { source: 'session', key: 's' } },
    { id: 'GD_ck00000000', name: 'ck', type: 'local', value: { source: 'cookie', key: 'who' } },
  ],
}

describe('getDataSource', () => {
  it('resolves every reference form', async () => {
    const app = await loadApp(doc)
    await settle()
    localStorage.setItem('k', '{"deep":{"v":7}}')
    sessionStorage.setItem('s', 'plain text')
    document.cookie = 'who=%22%E5%BC%A0%22'
    const get = (ref: unknown) => app.data.getDataSource(ref)
    const source = app.data.rData.getRemote('RD_src0000000')!

    expect(get(42)).toBe(42)
    expect(get('RD_src0000000')).toBe(source.data)
    expect(get('RD_unknown000')).toBe('RD_unknown000')
    expect(get('GD_text000000')).toBe('abc')
    expect(get('GD_obj0000000?a.b.1')).toBe(20)
    expect(get('GD_obj0000000?a.b[0]')).toBe(10)
    expect(get('GD_obj0000000??a.b.1?ignored')).toBe(20)
    expect(get('GD_obj0000000?a.none.x')).toBeUndefined()
    expect(isReactive(get('GD_obj0000000'))).toBe(true)
    expect(get('GD_rem0000000')).toBe(source.data)
    expect(get('GD_gone000000')).toBeNull()
    expect(get('GD_missing000')).toBe('GD_missing000')
    expect(get('just text')).toBe('just text')
    expect(get('GD_loc0000000')).toEqual({ deep: { v: 7 } })
    expect(get('GD_loc0000000?deep.v')).toBe(7)
    expect(get('GD_ses0000000')).toBe('plain text')
    expect(get('GD_ck00000000')).toBe('张')
  })

  it('reads storage afresh at every resolution', async () => {
    const app = await loadApp(doc)
    localStorage.setItem('k', '1')
    expect(app.data.getDataSource('GD_loc0000000')).toBe(1)
    localStorage.setItem('k', '2')
    expect(app.data.getDataSource('GD_loc0000000')).toBe(2)
  })

  it('a remote item with a path gives one holder per reference text that follows the source', async () => {
    const app = await loadApp(doc)
    await settle()
    const ref = 'GD_rem0000000?list.0.name'
    const holder = app.data.getDataSource(ref) as { data: unknown }
    expect(app.data.getDataSource(ref)).toBe(holder)
    expect(holder.data).toBe('first')
    const seen: unknown[] = []
    const stop = watchEffect(() => seen.push(resolveElementData(app.data, ref)))
    network.set({ list: [{ name: 'polled' }] })
    await app.data.rData.getRemote('RD_src0000000')!.request()
    await nextTick()
    expect(seen).toEqual(['first', 'polled'])
    stop()
    app.data.clearDataAll()
    expect(app.data.filterDatas).toEqual({})
  })
})

describe('what a component receives', () => {
  it.each<[string, unknown, unknown]>([
    ['a literal', 'hello', 'hello'],
    [
      'a remote source: its extracted data',
      'RD_src0000000',
      { list: [{ name: 'first' }, { name: 'second' }] },
    ],
    ['a path into a remote item', 'GD_rem0000000?list.1.name', 'second'],
    ['a missing path: its own default', 'GD_rem0000000?list.9.name', undefined],
    ['empty text', '', undefined],
    ['0', 0, undefined],
    ['a remote item whose source is gone', 'GD_gone000000', undefined],
    ['the URL item: its parameters', 'GD_query', {}],
  ])('%s', async (_label, value, expected) => {
    const app = await loadApp(doc)
    await settle()
    expect(resolveElementData(app.data, value)).toEqual(expected)
  })

  it('a source not yet answered gives no data', async () => {
    network.set(() => new Promise(() => {}))
    const app = await loadApp(doc)
    expect(resolveElementData(app.data, 'RD_src0000000')).toBeUndefined()
  })
})

describe('helper', () => {
  it('handleOptions fills placeholders from the application data', async () => {
    history.replaceState(null, '', '/?x=1')
    const app = await loadApp(doc)
    expect(app.helper.handleOptions({ t: 'v=${GD_text000000}' })).toEqual({ t: 'v=abc' })
    expect(() => app.helper.handleOptions({ t: '${GD_query}' })).toThrow()
    history.replaceState(null, '', '/')
  })

  it('getBodyData resolves references, paths and literals', async () => {
    const app = await loadApp(doc)
    await settle()
    const body = app.helper.getBodyData([
      { key: 'a', value: 'GD_text000000' },
      { key: 'b', value: 'plain' },
      { key: 'c', value: 'RD_src0000000', path: 'list.1.name' },
      { key: 'd', value: 'GD_obj0000000', path: 'a.b.0' },
      { key: 'e', value: 3 },
      { key: '', value: 'skipped' },
      'not an object',
    ])
    expect(body).toEqual({ a: 'abc', b: 'plain', c: 'second', d: 10, e: 3 })
    expect(app.helper.getBodyData('nope')).toEqual({})
  })
})
