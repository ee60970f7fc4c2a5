import { afterEach, describe, expect, it, vi } from 'vitest'
import { createCommandRegistry } from './cmd'

afterEach(() => vi.restoreAllMocks())

describe('command registry', () => {
  it('runs a command with its arguments and discards the result', () => {
    const cmd = createCommandRegistry()
    const fn = vi.fn(() => 'ignored')
    cmd.add('m-about', fn)
    expect(cmd.execute('m-about', 1, 'two')).toBeUndefined()
    expect(fn).toHaveBeenCalledWith(1, 'two')
  })

  it('logs an unknown command and does nothing else', () => {
    const cmd = createCommandRegistry()
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    cmd.execute('save-data', { finish: () => {} })
    expect(error).toHaveBeenCalledWith('当前命令[ save-data ]无效')
  })

  it('keeps the first function of a duplicate name and warns with the name', () => {
    const cmd = createCommandRegistry()
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    const first = vi.fn()
    const second = vi.fn()
    cmd.add('openwindow', first)
    cmd.add('openwindow', second)
    expect(warn).toHaveBeenCalledWith('openwindow', '命令已存在')
    cmd.execute('openwindow', '/preview/index.html')
    expect(first).toHaveBeenCalledOnce()
    expect(second).not.toHaveBeenCalled()
  })

  it('deletes one name, a list of names, or everything', () => {
    const cmd = createCommandRegistry()
    for (const name of ['a', 'b', 'c', 'd']) cmd.add(name, () => {})
    cmd.del('a')
    cmd.del(['b', 'c'])
    expect(['a', 'b', 'c', 'd'].map((n) => !!cmd.getAction(n))).toEqual([false, false, false, true])
    cmd.clear()
    expect(cmd.getAction('d')).toBeUndefined()
  })

  it('refuses a non-function and cannot grow new members', () => {
    const cmd = createCommandRegistry()
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    cmd.add('bad', 'not a function' as never)
    expect(cmd.getAction('bad')).toBeUndefined()
    expect(error).toHaveBeenCalled()
    expect(Object.isSealed(cmd)).toBe(true)
    expect(() => {
      ;(cmd as any).extra = 1
    }).toThrow(TypeError)
  })

  it('treats names as data, not as object keys', () => {
    const cmd = createCommandRegistry()
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    cmd.execute('toString')
    cmd.execute('__proto__')
    expect(error).toHaveBeenCalledTimes(2)
  })
})
