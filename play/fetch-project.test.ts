import { describe, expect, it, vi } from 'vitest'
import { FETCH_FAILED, fetchProject, NO_DATA, NOT_FOUND, type Fetcher } from './fetch-project'
import { fetchEmbeddedProject } from './zvjs/fetch-project'

const answer =
  (body: string, init: ResponseInit = {}): Fetcher =>
  async () =>
    new Response(body, init)

describe('player fetch', () => {
  it('reads a found file as bytes, whatever its content type', async () => {
    const blob = await fetchProject(
      'assets/A_1.ymz',
      answer('{"id":1}', { headers: { 'Content-Type': 'application/json' } }),
    )
    expect(blob).toBeInstanceOf(Blob)
    expect(await (blob as Blob).text()).toBe('{"id":1}')
  })

  it.each([
    ['404', answer('', { status: 404, statusText: 'Not Found' }), NOT_FOUND],
    ['other status', answer('', { status: 502, statusText: 'Bad Gateway' }), 'Bad Gateway'],
    ['status without text', answer('', { status: 500, statusText: '' }), FETCH_FAILED],
    ['network failure', () => Promise.reject(new TypeError('Failed to fetch')), FETCH_FAILED],
  ])('%s rejects with its text', async (_, fetcher, text) => {
    await expect(fetchProject('assets/A_1.ymz', fetcher)).rejects.toThrow(text)
  })

  it('hands an object on unchanged and refuses anything else', async () => {
    const doc = { id: 'A_1' }
    const fetcher = vi.fn()
    expect(await fetchProject(doc, fetcher)).toBe(doc)
    for (const value of [undefined, null, '', 12, true]) {
      await expect(fetchProject(value, fetcher)).rejects.toThrow(NO_DATA)
    }
    expect(fetcher).not.toHaveBeenCalled()
  })
})

describe('embeddable player fetch', () => {
  it('reads a stream as a file and anything else as JSON', async () => {
    const file = await fetchEmbeddedProject(
      'http://127.0.0.1/a.ymz',
      answer('xyz', { headers: { 'Content-Type': 'application/octet-stream' } }),
    )
    expect(file).toBeInstanceOf(Blob)
    const doc = await fetchEmbeddedProject(
      'https://example.test/a',
      answer('{"id":"A_2"}', { headers: { 'Content-Type': 'text/plain' } }),
    )
    expect(doc).toEqual({ id: 'A_2' })
  })

  it('fetches only http addresses', async () => {
    const fetcher = vi.fn(answer('{}'))
    for (const value of ['assets/a.ymz', '/a.ymz', '', null, [1]]) {
      await expect(fetchEmbeddedProject(value, fetcher)).rejects.toThrow(NO_DATA)
    }
    expect(fetcher).not.toHaveBeenCalled()
    await expect(fetchEmbeddedProject('http://x/a', answer('', { status: 404 }))).rejects.toThrow(
      NOT_FOUND,
    )
  })
})
