import { afterEach, describe, expect, it, vi } from 'vitest'
import { PluginLoader } from './loader'
import type { LoadResult } from './load-resource'

afterEach(() => vi.restoreAllMocks())

const app = { id: 'app' }

/** A loader whose addresses succeed unless listed as missing. */
function setup(globals: Record<string, unknown> = {}, missing: string[] = []) {
  const loaded: string[] = []
  const load = async (url: string): Promise<LoadResult> => {
    loaded.push(url)
    return { url, ok: !missing.includes(url) }
  }
  const loader = new PluginLoader(app, { win: globals, load })
  return { loader, loaded }
}

describe('use', () => {
  it('calls a function and an object install with the application and the loader', () => {
    const { loader } = setup()
    const fn = vi.fn()
    const obj = { install: vi.fn() }
    loader.use(fn)
    loader.use(obj)
    expect(fn).toHaveBeenCalledWith(app, loader)
    expect(obj.install).toHaveBeenCalledWith(app, loader)
    expect(obj.install.mock.contexts[0]).toBe(obj)
  })

  it.each([[null], [undefined], [{}], [{ install: 'no' }], ['text'], [3]])('ignores %s', (p) => {
    const { loader } = setup()
    expect(() => loader.use(p)).not.toThrow()
  })

  it('starts with an empty panel', () => {
    expect(setup().loader.panel).toEqual({})
  })
})

describe('useAsync', () => {
  it('uses the named global, or each of a list, once the script has loaded', async () => {
    const a = vi.fn()
    const b = { install: vi.fn() }
    const { loader } = setup({ A: a, B: b })
    await loader.useAsync({ url: '/a.js', name: 'A' })
    await loader.useAsync({ url: '/b.js', name: ['A', 'B'] })
    expect(a).toHaveBeenCalledTimes(2)
    expect(b.install).toHaveBeenCalledOnce()
  })

  it('treats a missing global as a plugin that does nothing, with a warning', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    const { loader } = setup({ Empty: { title: 'no install' } })
    await expect(loader.useAsync({ url: '/a.js', name: 'Gone' })).resolves.toBeUndefined()
    await expect(loader.useAsync({ url: '/b.js', name: 'Empty' })).resolves.toBeUndefined()
    expect(warn).toHaveBeenCalledOnce()
    expect(warn.mock.calls[0][0]).toContain('Gone')
  })

  it('rejects with the failed addresses and uses nothing', async () => {
    const fn = vi.fn()
    const { loader } = setup({ A: fn }, ['/missing.js'])
    await expect(loader.useAsync({ url: ['/ok.css', '/missing.js'], name: 'A' })).rejects.toEqual([
      '/missing.js',
    ])
    expect(fn).not.toHaveBeenCalled()
  })

  it('rejects with its address when the plugin throws', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {})
    const { loader } = setup({
      Bad: () => {
        throw new Error('boom')
      },
    })
    await expect(loader.useAsync({ url: '/bad.js', name: 'Bad' })).rejects.toEqual(['/bad.js'])
  })
})

describe('useAsyncLoad', () => {
  it('starts every record at once and resolves after all', async () => {
    const { loader, loaded } = setup({ A: vi.fn(), B: vi.fn() })
    const done = loader.useAsyncLoad([
      { url: '/a.js', name: 'A' },
      { url: '/b.js', name: 'B' },
    ])
    expect(loaded).toEqual(['/a.js', '/b.js'])
    await expect(done).resolves.toBeUndefined()
  })

  it('rejects with the failing record addresses', async () => {
    const { loader } = setup({ A: vi.fn() }, ['/none.js'])
    await expect(
      loader.useAsyncLoad([
        { url: '/a.js', name: 'A' },
        { url: '/none.js', name: 'B' },
      ]),
    ).rejects.toEqual(['/none.js'])
  })

  it.each([[undefined], [null], [{ url: '/a.js' }], ['x']])(
    'resolves at once for %s',
    async (v) => {
      const { loader, loaded } = setup()
      await expect(loader.useAsyncLoad(v)).resolves.toBeUndefined()
      expect(loaded).toEqual([])
    },
  )
})
