import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import {
  obtainRequest,
  releaseRequest,
  type RequestContext,
  type RequestOwner,
} from './request-object'
import { requestObjects, requestSignature, requestSignatures } from './table'
import { requestEnv } from './env'

const original = requestEnv.fetch
let answers: Array<(value: unknown) => void>
const fetch = vi.fn(
  (_url: string, _init: RequestInit) =>
    new Promise<Response>((resolve) =>
      answers.push((v) => resolve(new Response(JSON.stringify(v)))),
    ),
)
beforeEach(() => {
  answers = []
  fetch.mockClear()
  requestEnv.fetch = fetch as never
})
afterEach(() => {
  requestEnv.fetch = original
  for (const object of [...requestObjects.values()]) object.destroy()
})

const context = (network = {}): RequestContext => ({
  info: { network: { host: 'http://h', ...network } },
  getDataSource: (ref) => ({ GD_name000000: 'abc' })[ref as string] ?? ref,
})
const owner = (network = {}): RequestOwner => ({ appData: context(network) })
const options = (url = '/api', body: any = '') => ({ url, body, method: '' })
const answer = async (value: unknown) => {
  answers.shift()!(value)
  await new Promise((done) => setTimeout(done))
}

describe('request objects', () => {
  it('signature: address and body JSON with the characters sorted', () => {
    expect(requestSignature('/ba', '')).toBe('/ab{}'.split('').sort().join(''))
    expect(requestSignature('/x', [{ key: 'a' }])).toBe(
      ('/x' + '[{"key":"a"}]').split('').sort().join(''),
    )
  })

  it('equal address and body share one object; anagrams and other methods do not', () => {
    const a = obtainRequest(
      options('/api', [
        { key: 'a', value: 1 },
        { key: 'b', value: 2 },
      ]),
      owner(),
    )
    const b = obtainRequest(
      options('/api', [
        { key: 'b', value: 2 },
        { key: 'a', value: 1 },
      ]),
      owner(),
    )
    const anagram = obtainRequest(
      options('/pai', [
        { key: 'a', value: 1 },
        { key: 'b', value: 2 },
      ]),
      owner(),
    )
    const post = obtainRequest(
      {
        ...options('/api', [
          { key: 'a', value: 1 },
          { key: 'b', value: 2 },
        ]),
        method: 'post',
      },
      owner(),
    )
    expect(b).toBe(a)
    expect(anagram).not.toBe(a)
    expect(post).not.toBe(a)
    expect(a.id).toMatch(/^R_.{10}$/)
    expect(requestSignatures).toHaveLength(3)
  })

  it('sends one request at a time; events and callback follow the answer', async () => {
    const object = obtainRequest(
      options('/api', [{ key: 'name', value: 'GD_name000000' }]),
      owner(),
    )
    const events: string[] = []
    object.on('request', () => events.push('request'))
    object.on('success', (v) => events.push('success ' + JSON.stringify(v)))
    const callback = vi.fn()
    const first = object.request(callback, { page: 2 })
    void object.request(callback)
    expect(fetch).toHaveBeenCalledTimes(1)
    expect(fetch.mock.calls[0][0]).toBe('http://h/api?name=abc&page=2')
    expect(object.status).toBe('request')
    await answer({ ok: 1 })
    await first
    expect(events).toEqual(['request', 'success {"ok":1}'])
    expect([object.status, object.data, object.err]).toEqual(['success', { ok: 1 }, null])
    expect(callback).toHaveBeenCalledTimes(1)
    expect(callback).toHaveBeenCalledWith(object)
  })

  it('offline drops the request and its callback', async () => {
    const object = obtainRequest(options(), owner({ offline: true }))
    const callback = vi.fn()
    await object.request(callback)
    expect([fetch.mock.calls.length, callback.mock.calls.length, object.status]).toEqual([
      0,
      0,
      'wait',
    ])
  })

  it('a failure sets err, emits "error", calls back, and the next success clears it', async () => {
    fetch.mockImplementationOnce(async () => {
      throw new TypeError('Failed to fetch')
    })
    const object = obtainRequest(options(), owner())
    const errors: unknown[] = []
    object.on('error', (e) => errors.push(e))
    const callback = vi.fn()
    await object.request(callback)
    expect([object.status, (object.err as Error).message, errors.length]).toEqual([
      'success',
      'Failed to fetch',
      1,
    ])
    expect(callback).toHaveBeenCalledWith(object)
    const next = object.request()
    await answer([1])
    await next
    expect(object.err).toBeNull()
  })

  it('is shared until its last user goes; the next user becomes the owner', async () => {
    const first = owner()
    const second = owner({ host: 'http://second' })
    const object = obtainRequest(options(), first)
    expect(obtainRequest(options(), second)).toBe(object)
    releaseRequest(object, first)
    expect(object.owner).toBe(second)
    expect(requestObjects.get(object.id)).toBe(object)
    void object.request()
    expect(fetch.mock.calls[0][0]).toBe('http://second/api?')
    releaseRequest(object, second)
    expect(requestObjects.has(object.id)).toBe(false)
    expect(requestSignatures).toHaveLength(0)
    expect(obtainRequest(options(), first)).not.toBe(object)
  })

  it('destroy aborts the running request without emitting', async () => {
    let signal: AbortSignal | undefined
    fetch.mockImplementationOnce((_url, init) => {
      signal = init.signal ?? undefined
      return new Promise(() => {})
    })
    const object = obtainRequest(options(), owner())
    const errors = vi.fn()
    object.on('error', errors)
    void object.request()
    object.destroy()
    expect(signal?.aborted).toBe(true)
    await new Promise((done) => setTimeout(done))
    expect(errors).not.toHaveBeenCalled()
  })
})
