import { afterEach, describe, expect, it, vi } from 'vitest'
import { EventBus } from './eventBus'
import { ActionEvents, RuntimeEvents } from './events'

// Each emission a full throttle window after the last, so only the bus logic is under test.
function steppingBus() {
  let clock = 0
  return new EventBus({ now: () => (clock += 100) })
}

afterEach(() => vi.restoreAllMocks())

describe('EventBus listeners', () => {
  it('calls listeners with the payload, extra and their context as receiver', () => {
    const bus = steppingBus()
    const owner = { name: 'owner', got: [] as unknown[] }
    bus.addEventListener(
      'x',
      function (this: typeof owner, payload, extra) {
        this.got.push(payload, extra)
      },
      owner,
    )
    const receivers: unknown[] = []
    bus.addEventListener('x', function (this: unknown) {
      receivers.push(this)
    })
    bus.emit('x', { a: 1 }, 'evt')
    expect(owner.got).toEqual([{ a: 1 }, 'evt'])
    expect(receivers).toEqual([null])
  })

  it('removes by listener, by listener and context, and by name', () => {
    const bus = steppingBus()
    const calls: string[] = []
    const f = function (this: { id: string }) {
      calls.push(this.id)
    }
    const a = { id: 'a' }
    const b = { id: 'b' }
    bus.addEventListener('x', f, a)
    bus.addEventListener('x', f, b)
    bus.removeEventListener('x', f, a)
    bus.emit('x')
    expect(calls).toEqual(['b'])

    bus.addEventListener('x', f, a)
    bus.removeEventListener('x', f)
    bus.emit('x')
    expect(calls).toEqual(['b'])
    expect(bus.listenerCount('x')).toBe(0)

    bus.addEventListener('x', f, a)
    bus.addEventListener('x', () => calls.push('other'))
    bus.removeEventListener('x')
    bus.emit('x')
    expect(calls).toEqual(['b'])
  })

  it('clear drops one name or every name', () => {
    const bus = steppingBus()
    const f = () => {}
    bus.addEventListener('x', f)
    bus.addEventListener('y', f)
    bus.clear('x')
    expect([bus.listenerCount('x'), bus.listenerCount('y')]).toEqual([0, 1])
    bus.addEventListener('x', f)
    bus.clear()
    expect([bus.listenerCount('x'), bus.listenerCount('y')]).toEqual([0, 0])
  })

  it('a throwing listener does not stop the others', () => {
    const bus = steppingBus()
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    const seen: number[] = []
    bus.addEventListener('x', () => {
      throw new Error('boom')
    })
    bus.addEventListener('x', (n) => seen.push(n))
    expect(bus.emit('x', 7)).toBe(true)
    expect(seen).toEqual([7])
    expect(error).toHaveBeenCalledOnce()
  })

  it('a listener removing itself during emit does not skip the next one', () => {
    const bus = steppingBus()
    const seen: string[] = []
    const once = () => {
      seen.push('once')
      bus.removeEventListener('x', once)
    }
    bus.addEventListener('x', once)
    bus.addEventListener('x', () => seen.push('second'))
    bus.emit('x')
    bus.emit('x')
    expect(seen).toEqual(['once', 'second', 'second'])
  })
})

describe('EventBus helpers', () => {
  it('execute posts a deep copy with source and application id', () => {
    const bus = steppingBus()
    const seen: any[] = []
    bus.addEventListener(ActionEvents.ACTION, (m) => seen.push(m))
    const record = { id: 'AC_1', action: 'show', target: ['s1'], value: true }
    bus.execute(record, 'sprite_1', 'A_1')
    bus.execute([record])
    expect(seen).toEqual([
      { sprid: 'sprite_1', appid: 'A_1', data: record },
      { sprid: '', appid: undefined, data: [record] },
    ])
    seen[0].data.target.push('s2')
    expect(record.target).toEqual(['s1'])
  })

  it('delivers every message sent at once', () => {
    const bus = new EventBus({ now: () => 0 })
    const seen: unknown[] = []
    bus.addEventListener('message-send', (t) => seen.push(t))
    for (const text of ['a', 'b', 'c']) bus.message(text)
    expect(seen).toEqual(['a', 'b', 'c'])
  })

  it('message, running and reviewData use their channels', () => {
    const bus = steppingBus()
    const seen: unknown[] = []
    bus.addEventListener('message-send', (t) => seen.push(['msg', t]))
    bus.addEventListener('run_function_sprite_1', (p) => seen.push(['run', p]))
    bus.addEventListener('action', (m) => seen.push(['action', m]))
    bus.message('保存成功')
    bus.running('sprite_1', { resize: true })
    bus.reviewData('sprite_1', { title: 't' })
    expect(seen).toEqual([
      ['msg', '保存成功'],
      ['run', { resize: true }],
      [
        'action',
        {
          sprid: 'sprite_1',
          data: { action: 'reviewData', target: 'sprite_1', value: { title: 't' } },
        },
      ],
    ])
  })

  it('event name tables are frozen', () => {
    expect(RuntimeEvents.PAGE_STATE).toBe('page-state')
    expect(Object.isFrozen(RuntimeEvents)).toBe(true)
    expect(Object.isFrozen(ActionEvents)).toBe(true)
  })
})
