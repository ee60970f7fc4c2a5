// The request layer against a real HTTP server on 127.0.0.1.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'
import { startEchoServer, type EchoServer, type SeenRequest } from '../request/echo-server'
import { loadApp, resetDataPage } from './testing'
import type { RemoteSource } from './remote-source'

let server: EchoServer
beforeAll(async () => {
  server = await startEchoServer()
})
afterAll(async () => {
  await server.close()
})
beforeEach(() => {
  vi.spyOn(console, 'log').mockImplementation(() => {})
  server.seen.length = 0
})
afterEach(() => {
  resetDataPage()
  localStorage.clear()
  vi.restoreAllMocks()
})

const done = (source: RemoteSource) => vi.waitFor(() => expect(source.status).toBe('success'))

/** A fresh application with the single source `remote`, after its first answer. */
async function one(remote: Record<string, unknown>, doc: Record<string, unknown> = {}) {
  resetDataPage()
  const network = { host: server.url, ...(doc.network as object) }
  const app = await loadApp({
    ...doc,
    network,
    remote: [{ id: 'RD_one0000000', ...remote }],
  })
  const source = app.data.rData.getRemote('RD_one0000000')!
  await done(source)
  return { app, source, seen: source.data.data as SeenRequest }
}

describe('requests to a real server', () => {
  it('GET merges the body into the query string', async () => {
    const body = [
      { key: 'a', value: 1 },
      { key: 'b', value: 'x y' },
    ]
    expect((await one({ url: '/echo?y=2', body })).seen).toMatchObject({
      method: 'GET',
      url: '/echo?y=2&a=1&b=x%20y',
    })
    expect(
      (
        await one(
          { url: server.url + '/echo', body: '' },
          { network: { host: 'http://nowhere.invalid' } },
        )
      ).seen.url,
    ).toMatch(/^\/echo\??$/)
  })

  it('POST sends JSON text by default and a form body for a form Content-Type', async () => {
    const body = [{ key: 'a', value: 1 }]
    const json = (await one({ url: '/echo', method: 'post', body })).seen
    expect([json.method, json.body, json.headers['content-type']]).toEqual([
      'POST',
      '{"a":1}',
      'application/json',
    ])
    const form = (
      await one(
        { url: '/echo', method: 'post', body },
        { network: { headers: { 'Content-Type': 'application/x-www-form-urlencoded' } } },
      )
    ).seen
    expect([form.body, form.headers['content-type']]).toEqual([
      'a=1',
      'application/x-www-form-urlencoded',
    ])
  })

  it('header values and body values resolve as data references', async () => {
    const { seen } = await one(
      { url: '/echo', body: [{ key: 'who', value: 'GD_who0000000', path: 'name' }] },
      {
        network: { headers: { 'X-Who': 'GD_who0000000?name', 'X-Plain': 'plain' } },
        globalData: [{ id: 'GD_who0000000', name: 'who', value: { name: 'ann' } }],
      },
    )
    expect(seen.headers).toMatchObject({ 'x-who': 'ann', 'x-plain': 'plain' })
    expect(seen.url).toBe('/echo?who=ann')
  })

  it('"Authorization" comes from local storage under "token", or the key the project names', async () => {
    localStorage.setItem('token', 'T-default')
    localStorage.setItem('myToken', 'T-mine')
    expect((await one({ url: '/echo' })).seen.headers.authorization).toBe('T-default')
    expect(
      (await one({ url: '/echo' }, { network: { token: 'myToken' } })).seen.headers.authorization,
    ).toBe('T-mine')
  })

  it('a slow answer keeps one request in flight', async () => {
    const app = await loadApp({
      network: { host: server.url },
      remote: [{ id: 'RD_slow000000', url: '/slow?ms=300' }],
    })
    const slow = app.data.rData.getRemote('RD_slow000000')!
    expect(slow.status).toBe('request')
    await slow.request()
    app.data.rData.requestData(true)
    await done(slow)
    expect(server.seen).toHaveLength(1)
  })

  it.each([
    ['a dropped connection', '/drop', 'fetch'],
    ['a body that is not JSON', '/text', '接口返回数据格式错误'],
  ])('%s is a failure with err; the source goes on', async (_label, url, message) => {
    const { source } = await one({ url })
    expect(source.status).toBe('success')
    expect(String((source.err as Error)?.message ?? source.err).toLowerCase()).toContain(
      message.toLowerCase(),
    )
    server.data = () => ({ ok: 1 })
    source.setData({ url: '/data' })
    await source.request()
    expect([source.err, source.data.data]).toEqual([null, { ok: 1 }])
  })

  it('an error status with a JSON body is a normal answer', async () => {
    const { source } = await one({ url: '/error' })
    expect([source.err, source.data.data]).toEqual([null, { error: 'boom' }])
  })

  it('two sources with the same address and body request once and are both filled', async () => {
    let answers = 0
    server.data = () => ({ list: [{ v: ++answers * 10 }] })
    const app = await loadApp({
      network: { host: server.url },
      remote: [
        { id: 'RD_twoa000000', url: '/data', extractRule: [{ name: 'v', path: 'list.0.v' }] },
        { id: 'RD_twob000000', url: '/data' },
      ],
    })
    const [a, b] = ['RD_twoa000000', 'RD_twob000000'].map((id) => app.data.rData.getRemote(id)!)
    await done(a)
    await done(b)
    expect(server.seen).toHaveLength(1)
    expect(a.requestObject).toBe(b.requestObject)
    expect([a.data.data, b.data.data]).toEqual([{ v: 10 }, { list: [{ v: 10 }] }])
    app.data.rData.delRemote('RD_twoa000000')
    await b.request()
    expect(b.data.data).toEqual({ list: [{ v: 20 }] })
  })
})
