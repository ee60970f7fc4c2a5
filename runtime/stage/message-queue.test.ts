import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createTimeoutRegistry } from '../utils'
import { createMessageQueue } from './message-queue'

beforeEach(() => {
  vi.useFakeTimers()
})
afterEach(() => {
  vi.useRealTimers()
})

const texts = (queue: ReturnType<typeof createMessageQueue>) => queue.items.map((m) => m.text)

describe('message queue', () => {
  it('shows all messages and lets them go one by one, 3 s apart', () => {
    const queue = createMessageQueue(createTimeoutRegistry(), 'm')
    queue.push('one')
    vi.advanceTimersByTime(1000)
    queue.push('two')
    queue.push({ n: 3 })
    expect(texts(queue)).toEqual(['one', 'two', '{"n":3}'])
    vi.advanceTimersByTime(2000)
    expect(texts(queue)).toEqual(['two', '{"n":3}'])
    vi.advanceTimersByTime(2999)
    expect(texts(queue)).toEqual(['two', '{"n":3}'])
    vi.advanceTimersByTime(1)
    expect(texts(queue)).toEqual(['{"n":3}'])
    vi.advanceTimersByTime(3000)
    expect(texts(queue)).toEqual([])
  })

  it('starts again after its timer was stopped from outside', () => {
    const timers = createTimeoutRegistry()
    const queue = createMessageQueue(timers, 'm')
    queue.push('stuck')
    timers.del()
    queue.push('next')
    vi.advanceTimersByTime(3000)
    expect(texts(queue)).toEqual(['next'])
  })
})
