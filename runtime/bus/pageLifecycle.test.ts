import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { EventBus } from './eventBus'
import { observePageLifecycle, type PageStatePayload } from './pageLifecycle'

let visibility: DocumentVisibilityState
let focused: boolean
let stop: () => void
let bus: EventBus
let seen: PageStatePayload[]

beforeEach(() => {
  visibility = 'visible'
  focused = true
  vi.spyOn(document, 'visibilityState', 'get').mockImplementation(() => visibility)
  vi.spyOn(document, 'hasFocus').mockImplementation(() => focused)
  // A clock that never advances: every page-state must still get through.
  bus = new EventBus({ now: () => 0 })
  seen = []
  bus.addEventListener('page-state', (p) => seen.push(p))
  stop = observePageLifecycle(bus, window)
})

afterEach(() => {
  stop()
  vi.restoreAllMocks()
})

function fire(type: string, persisted?: boolean) {
  const event = new Event(type)
  if (persisted !== undefined) Object.defineProperty(event, 'persisted', { value: persisted })
  window.dispatchEvent(event)
}

describe('observePageLifecycle', () => {
  it('follows focus, visibility, freeze and hide, emitting only changes', () => {
    fire('blur')
    fire('blur')
    visibility = 'hidden'
    focused = false
    fire('visibilitychange')
    fire('freeze')
    fire('resume')
    visibility = 'visible'
    fire('visibilitychange')
    focused = true
    fire('focus')
    fire('pagehide', true)
    fire('pageshow', true)
    fire('pagehide', false)
    expect(seen.map((p) => `${p.oldState}>${p.state}`)).toEqual([
      'active>passive',
      'passive>hidden',
      'hidden>frozen',
      'frozen>hidden',
      'hidden>passive',
      'passive>active',
      'active>frozen',
      'frozen>active',
      'active>terminated',
    ])
  })

  it('focus of an element inside the page changes nothing', () => {
    const input = document.createElement('input')
    document.body.append(input)
    input.focus()
    input.blur()
    expect(seen).toEqual([])
    input.remove()
  })

  it('stop removes its listeners', () => {
    stop()
    fire('blur')
    expect(seen).toEqual([])
  })
})
