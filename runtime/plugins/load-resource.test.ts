import { describe, expect, it } from 'vitest'
import { loadResource } from './load-resource'

type FakeElement = EventTarget & Record<string, unknown>

/** A document that records appended elements; `modules` decides module-script support. */
function fakeDocument(modules: boolean) {
  const appended: FakeElement[] = []
  const doc = {
    head: { appendChild: (el: FakeElement) => appended.push(el) },
    createElement: (tag: string) => {
      const el = new EventTarget() as FakeElement
      el.tag = tag
      if (tag === 'script' && modules) el.noModule = false
      return el
    },
  }
  return { doc: doc as unknown as Document, appended }
}

const fire = (el: FakeElement, type: 'load' | 'error') => el.dispatchEvent(new Event(type))

describe('loadResource', () => {
  it.each([
    ['css!/t.php?v=1', { tag: 'link', rel: 'stylesheet', href: '/t.php?v=1' }],
    ['/a.png', { tag: 'img', src: '/a.png' }],
    ['module!/m.js', { tag: 'script', type: 'module', src: '/m.js' }],
    ['/p.js?v=2', { tag: 'script', async: true, src: '/p.js?v=2' }],
  ])('appends the element for %s and succeeds on load', async (url, shape) => {
    const { doc, appended } = fakeDocument(true)
    const result = loadResource(url, doc)
    expect(appended).toHaveLength(1)
    expect(appended[0]).toMatchObject(shape)
    fire(appended[0], 'load')
    await expect(result).resolves.toEqual({ url, ok: true })
  })

  it('reports an error event as a failure of the address as written', async () => {
    const { doc, appended } = fakeDocument(true)
    const result = loadResource('css!/missing.css', doc)
    fire(appended[0], 'error')
    await expect(result).resolves.toEqual({ url: 'css!/missing.css', ok: false })
  })

  it('makes one attempt per address', async () => {
    const { doc, appended } = fakeDocument(true)
    const first = loadResource('/once.js', doc)
    const second = loadResource('/once.js', doc)
    expect(second).toBe(first)
    fire(appended[0], 'error')
    await first
    await expect(loadResource('/once.js', doc)).resolves.toEqual({ url: '/once.js', ok: false })
    expect(appended).toHaveLength(1)
  })

  it.each([
    [true, 'module!/m.js', true, 1],
    [true, 'nomodule!/legacy.js', true, 0],
    [false, 'module!/m.js', false, 0],
    [false, 'nomodule!/legacy.js', true, 1],
  ])('module support %s: %s gives %s', async (modules, url, ok, elements) => {
    const { doc, appended } = fakeDocument(modules)
    const result = loadResource(url, doc)
    expect(appended).toHaveLength(elements)
    if (elements) fire(appended[0], 'load')
    await expect(result).resolves.toEqual({ url, ok })
  })

  it('loads a nomodule address as a classic script where modules are unsupported', () => {
    const { doc, appended } = fakeDocument(false)
    loadResource('nomodule!/legacy.js', doc)
    expect(appended[0]).toMatchObject({ tag: 'script', async: true, src: '/legacy.js' })
    expect(appended[0].type).toBeUndefined()
  })
})
