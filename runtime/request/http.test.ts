import { describe, expect, it, vi } from 'vitest'
import { httpRequest, INVALID_ANSWER, type RequestDescriptor, type RequestSettings } from './http'
import type { RequestEnv } from './env'

function fakeEnv(body = '{"ok":1}', status = 200, stored: Record<string, string> = {}) {
  const fetch = vi.fn(async () => new Response(body, { status }))
  const env: RequestEnv = { fetch, storage: () => ({ getItem: (k) => stored[k] ?? null }) }
  const sent = () => {
    const [address, init] = fetch.mock.calls[0] as unknown as [string, RequestInit]
    return { address, init, headers: init.headers as Record<string, string> }
  }
  return { env, fetch, sent }
}

async function send(
  descriptor: RequestDescriptor,
  settings: RequestSettings = {},
  env = fakeEnv(),
) {
  const answer = await httpRequest(descriptor, settings, env.env)
  return { answer, ...env.sent() }
}

describe('httpRequest', () => {
  it('starts from the two default headers, GET and cors, and parses JSON', async () => {
    const { answer, address, init, headers } = await send({ url: '/a' })
    expect(answer).toEqual({ ok: 1 })
    expect(address).toBe('/a?')
    expect(init).toMatchObject({ method: 'get', mode: 'cors' })
    expect(headers).toEqual({
      'Access-Control-Allow-Origin': '*',
      'Content-Type': 'application/json',
    })
    expect(init).not.toHaveProperty('credentials')
  })

  it.each([
    ['/api/list', 'http://h', { a: 1 }, 'http://h/api/list?a=1'],
    ['/api/list?y=2', 'http://h', { a: 1 }, 'http://h/api/list?y=2&a=1'],
    ['https://other/x', 'http://h', { q: 'a b' }, 'https://other/x?q=a%20b'],
    ['http://other/x?', 'http://h', {}, 'http://other/x?&'],
  ])('GET %s with host %s', async (url, host, data, expected) => {
    const { address } = await send({ url, data }, { host })
    expect(address).toBe(expected)
  })

  it('POST sends JSON text with the default Content-Type, the object itself with another', async () => {
    const data = { a: 1, b: ['x'] }
    const json = await send({ url: '/p', method: 'POST', data })
    expect([json.address, json.init.body]).toEqual(['/p', JSON.stringify(data)])
    const other = await send(
      { url: '/p', method: 'post', data },
      {
        headers: { 'Content-Type': 'text/plain' },
      },
    )
    expect(other.init.body).toBe(data)
    expect(other.headers['Content-Type']).toBe('text/plain')
    const form = await send(
      { url: '/p', method: 'post', data: { a: 1, b: 'x y' } },
      {
        headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
      },
    )
    expect(form.init.body).toBe('a=1&b=x%20y')
  })

  it('settings override the defaults, the descriptor overrides the settings, customize wins', async () => {
    const env = fakeEnv('{}', 200, { token: 'T1', myKey: 'T2' })
    const { init, headers } = await send(
      {
        url: '/a',
        method: 'put',
        mode: 'same-origin',
        headers: { 'X-B': 'desc' },
        customize: { cache: 'no-store', mode: 'no-cors' },
      },
      { method: 'POST', mode: 'cors', token: 'myKey', headers: { 'X-A': 'set', 'X-B': 'set' } },
      env,
    )
    expect(init).toMatchObject({ method: 'put', mode: 'no-cors', cache: 'no-store' })
    expect(headers).toMatchObject({ Authorization: 'T2', 'X-A': 'set', 'X-B': 'desc' })
  })

  it('adds "Authorization" from the "token" key only when storage holds one', async () => {
    expect(
      (await send({ url: '/' }, {}, fakeEnv('{}', 200, { token: 'abc' }))).headers,
    ).toHaveProperty('Authorization', 'abc')
    expect((await send({ url: '/' })).headers).not.toHaveProperty('Authorization')
  })

  it('answers a JSON body whatever the status; other types by responseType', async () => {
    expect((await send({ url: '/' }, {}, fakeEnv('{"e":1}', 500))).answer).toEqual({ e: 1 })
    expect((await send({ url: '/' }, { responseType: 'text' }, fakeEnv('plain'))).answer).toBe(
      'plain',
    )
  })

  it.each([
    ['a body that is not JSON', {}, '<html>'],
    ['an unknown responseType', { responseType: 'nope' }, '{}'],
  ])('rejects %s with a clear error', async (_label, settings, body) => {
    await expect(httpRequest({ url: '/' }, settings, fakeEnv(body).env)).rejects.toThrow(
      INVALID_ANSWER,
    )
  })
})
