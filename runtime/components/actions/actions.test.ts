import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { reactive } from 'vue'
import { createIntervalRegistry } from '../../utils'
import { builtinActions } from './definitions'
import { inturn } from './inturn'
import { move } from './move'

describe('move', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  function typing(value: unknown, exists?: (id: string) => boolean) {
    const timers = createIntervalRegistry()
    const element = reactive<Record<string, unknown>>({ id: 'sprite_a', data: 'old' })
    const name = move(element, value, { timers, exists })
    const seen: unknown[] = []
    for (let i = 0; i < 8; i++) {
      vi.advanceTimersByTime(100)
      seen.push(element.data)
    }
    return { seen, timers, name, element }
  }

  it('types 12345 one character per 100 ms, then stops', () => {
    const { seen, timers, name } = typing(12345)
    expect(name).toBe('move_sprite_a')
    expect(seen.slice(0, 5)).toEqual(['1', '12', '123', '1234', '12345'])
    expect(seen.slice(5)).toEqual(['12345', '12345', '12345'])
    expect(timers.size).toBe(0)
  })

  it('types the JSON text of a value that is not text', () => {
    expect(typing({ a: 1 }).seen.slice(0, 7)).toEqual([
      '{',
      '{"',
      '{"a',
      '{"a"',
      '{"a":',
      '{"a":1',
      '{"a":1}',
    ])
  })

  it('stops when the element is gone', () => {
    let alive = true
    const timers = createIntervalRegistry()
    const element = { id: 'sprite_b', data: '' }
    move(element, 'abcdef', { timers, exists: () => alive })
    vi.advanceTimersByTime(200)
    alive = false
    vi.advanceTimersByTime(1000)
    expect(element.data).toBe('ab')
    expect(timers.size).toBe(0)
  })

  it.each([
    ['no target', {}, 'x'],
    ['an empty value', { id: 's', data: 'kept' }, ''],
  ])('does nothing with %s', (_name, target, value) => {
    const timers = createIntervalRegistry()
    expect(move(target, value, { timers })).toBeNull()
    expect(timers.size).toBe(0)
  })

  it('restarts when typed again on the same element', () => {
    const timers = createIntervalRegistry()
    const element = { id: 's', data: '' }
    move(element, 'aaaa', { timers })
    vi.advanceTimersByTime(200)
    move(element, 'bbbb', { timers })
    vi.advanceTimersByTime(100)
    expect(element.data).toBe('b')
    expect(timers.size).toBe(1)
  })
})

describe('inturn', () => {
  it('shows only the element whose id is the value', () => {
    const elements = ['a', 'b', 'c'].map((id) => ({ id, visible: id !== 'b' }))
    inturn(elements, 'b')
    expect(elements.map((e) => e.visible)).toEqual([false, true, false])
    inturn(elements, 'none')
    expect(elements.map((e) => e.visible)).toEqual([false, false, false])
  })

  it('takes a single element and skips what is not an element', () => {
    const one = { id: 'a', visible: false }
    inturn(one, 'a')
    expect(one.visible).toBe(true)
    expect(() => inturn([null, 3, {}], 'a')).not.toThrow()
  })
})

describe('builtinActions', () => {
  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  it('declares move and inturn for the action catalogue', () => {
    const [moveAction, inturnAction] = builtinActions()
    expect({ ...moveAction, handle: undefined }).toEqual({
      name: '自定义动作测试',
      action: 'move',
      target: 'component',
      valueType: 'string',
      value: 100,
      handle: undefined,
    })
    expect({ ...inturnAction, handle: undefined }).toEqual({
      name: '轮换显示',
      action: 'inturn',
      target: 'components',
      valueType: 'array',
      value: '',
      handle: undefined,
    })
  })

  it('stops typing into an element the application no longer holds', () => {
    const [moveAction] = builtinActions()
    const held = new Set(['sprite_c'])
    const app = { data: { mData: { getElement: (id: string) => (held.has(id) ? {} : null) } } }
    const element = { id: 'sprite_c', data: '' }
    moveAction.handle.call(app, element, 'xyz')
    vi.advanceTimersByTime(100)
    held.clear()
    vi.advanceTimersByTime(500)
    expect(element.data).toBe('x')
  })
})
