import { describe, expect, it } from 'vitest'
import { EventBus } from './eventBus'

/** Emits `steps` at their times on a fresh bus and answers which ones were delivered. */
function run(steps: Array<[time: number, name: string, sprid?: string]>): number[] {
  let clock = 0
  const bus = new EventBus({ now: () => clock })
  const delivered: number[] = []
  steps.forEach(([time, name, sprid], index) => {
    clock = time
    bus.addEventListener(name, () => {}) // a listener is not needed for the throttle
    if (bus.emit(name, sprid === undefined ? {} : { sprid })) delivered.push(index)
  })
  return delivered
}

describe('emit throttle', () => {
  it.each<[string, Array<[number, string, string?]>, number[]]>([
    [
      'two clicks 5 ms apart deliver one',
      [
        [0, 'click-sprite'],
        [5, 'click-sprite'],
      ],
      [0],
    ],
    [
      '10 ms apart both pass',
      [
        [0, 'click-sprite'],
        [10, 'click-sprite'],
      ],
      [0, 1],
    ],
    [
      'names are throttled apart',
      [
        [0, 'click-sprite'],
        [1, 'click-stage'],
      ],
      [0, 1],
    ],
    [
      'a dropped attempt still moves the time on',
      [
        [0, 'click-sprite'],
        [6, 'click-sprite'],
        [12, 'click-sprite'],
        [22, 'click-sprite'],
      ],
      [0, 3],
    ],
    [
      'two actions 5 ms apart from different sources',
      [
        [0, 'action', 'A'],
        [5, 'action', 'B'],
      ],
      [0, 1],
    ],
    [
      'two actions 5 ms apart from one source',
      [
        [0, 'action', 'A'],
        [5, 'action', 'A'],
      ],
      [0, 1],
    ],
    [
      'A A A at 3 ms: the third is dropped',
      [
        [0, 'action', 'A'],
        [3, 'action', 'A'],
        [6, 'action', 'A'],
      ],
      [0, 1],
    ],
    [
      'A B A at 3 ms: all run',
      [
        [0, 'action', 'A'],
        [3, 'action', 'B'],
        [6, 'action', 'A'],
      ],
      [0, 1, 2],
    ],
    [
      'empty source ids count as a source',
      [
        [0, 'action', ''],
        [3, 'action', ''],
        [6, 'action', ''],
      ],
      [0, 1],
    ],
    [
      'a normal pass forgets the excepted source',
      [
        [0, 'action', 'A'],
        [3, 'action', 'A'],
        [20, 'action', 'A'],
        [23, 'action', 'A'],
      ],
      [0, 1, 2, 3],
    ],
    [
      'the exception holds only for actions',
      [
        [0, 'appAction', 'A'],
        [3, 'appAction', 'B'],
      ],
      [0],
    ],
  ])('%s', (_label, steps, expected) => {
    expect(run(steps)).toEqual(expected)
  })

  it('extra === true delivers at once and leaves the throttle alone', () => {
    let clock = 0
    const bus = new EventBus({ now: () => clock })
    const seen: unknown[] = []
    bus.addEventListener('click-sprite', (payload, extra) => seen.push([payload, extra]))
    bus.emit('click-sprite', 1)
    clock = 5
    bus.emit('click-sprite', 2, true)
    clock = 10
    // Passes: the forced emission at 5 ms was not an attempt.
    bus.emit('click-sprite', 3, 'evt')
    expect(seen).toEqual([
      [1, undefined],
      [2, true],
      [3, 'evt'],
    ])
  })
})
