import { afterEach, describe, expect, it, vi } from 'vitest'
import { isReactive } from 'vue'
import { PluginRecords } from './records'

afterEach(() => vi.restoreAllMocks())

describe('PluginRecords', () => {
  it('completes records with defaults, keeping insertion order', () => {
    vi.spyOn(Date, 'now').mockReturnValue(1234)
    const pData = new PluginRecords({})
    const a = pData.addPlugin({ url: '/a.js', name: 'A' })!
    const b = pData.addPlugin({ id: 'PD_given', url: '/b.js', title: 'B' })!
    expect(a).toEqual({
      id: expect.stringMatching(/^PD_[0-9a-zA-Z_-]{10}$/),
      name: 'A',
      title: '',
      url: '/a.js',
      password: '',
      version: '',
      uptime: 1234,
    })
    expect(b.id).toBe('PD_given')
    expect(pData.getPluginList().map((p) => p.url)).toEqual(['/a.js', '/b.js'])
    expect(pData.getPlugin('PD_given')).toBe(b)
    expect(pData.getPlugin('PD_none')).toBeNull()
    expect(isReactive(pData.list)).toBe(true)
  })

  it('stores a copy: the caller keeps its own object', () => {
    const pData = new PluginRecords({})
    const input = { url: '/a.js', name: ['A', 'B'] }
    const stored = pData.addPlugin(input)!
    input.name.push('C')
    expect(stored.name).toEqual(['A', 'B'])
  })

  it.each([
    ['a taken id', { id: 'PD_1', url: '/other.js' }, '插件存在'],
    ['no address', { name: 'A' }, '插件添加失败'],
    ['an empty address', { url: '' }, '插件添加失败'],
    ['a text', '/a.js', '插件添加失败'],
    ['a list', [{ url: '/a.js' }], '插件添加失败'],
    ['nothing', undefined, '插件添加失败'],
  ])('refuses %s with a warning', (_case, input, message) => {
    const pData = new PluginRecords({})
    pData.addPlugin({ id: 'PD_1', url: '/a.js' })
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    expect(pData.addPlugin(input)).toBeNull()
    expect(warn.mock.calls[0][0]).toBe(message)
    expect(pData.getPluginList()).toHaveLength(1)
  })

  it('deletes by id, else the first record with that address', () => {
    const pData = new PluginRecords({})
    pData.addPlugin({ id: 'PD_1', url: '/same.js' })
    pData.addPlugin({ id: 'PD_2', url: '/same.js' })
    pData.addPlugin({ id: 'PD_3', url: '/c.js' })
    expect(pData.delPlugin('PD_3')?.id).toBe('PD_3')
    expect(pData.delPlugin('/same.js')?.id).toBe('PD_1')
    expect(pData.delPlugin('/none.js')).toBeNull()
    expect(pData.getPluginList().map((p) => p.id)).toEqual(['PD_2'])
    expect(pData.getPlugin('PD_1')).toBeNull()
  })

  it('gives plain copies for saving and clears everything', () => {
    const pData = new PluginRecords({})
    pData.addPlugin({ id: 'PD_1', url: '/a.js' })
    const saved = pData.getPluginsForSave()
    expect(isReactive(saved[0])).toBe(false)
    saved[0].url = '/changed.js'
    expect(pData.getPlugin('PD_1')?.url).toBe('/a.js')
    pData.clearData()
    expect(pData.getPluginList()).toEqual([])
    expect(pData.getPlugin('PD_1')).toBeNull()
    expect(pData.addPlugin({ id: 'PD_1', url: '/a.js' })).not.toBeNull()
  })
})
