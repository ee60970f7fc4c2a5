import type { EventBus } from './eventBus'
import { RuntimeEvents } from './events'

export type PageState = 'active' | 'passive' | 'hidden' | 'frozen' | 'terminated'

export interface PageStatePayload {
  state: PageState
  oldState: PageState
}

type LifecycleWindow = Pick<Window, 'addEventListener' | 'removeEventListener'> & {
  document: Pick<Document, 'visibilityState' | 'hasFocus'>
}

const EVENTS = [
  'focus',
  'blur',
  'visibilitychange',
  'freeze',
  'resume',
  'pageshow',
  'pagehide',
] as const

function visibleState(doc: LifecycleWindow['document']): PageState {
  if (doc.visibilityState === 'hidden') return 'hidden'
  return doc.hasFocus() ? 'active' : 'passive'
}

/**
 * Follows the page's lifecycle and emits "page-state" on each change.
 * Changes come in bursts (switching tabs fires blur and visibilitychange
 * within a millisecond), so they bypass the bus throttle: a dropped
 * "hidden" would leave components playing in a background tab.
 * Returns a function that removes every listener added here.
 */
export function observePageLifecycle(bus: EventBus, win: LifecycleWindow = window): () => void {
  const doc = win.document
  let state = visibleState(doc)

  const next = (event: Event): PageState => {
    switch (event.type) {
      case 'freeze':
        return 'frozen'
      case 'pagehide':
        return (event as PageTransitionEvent).persisted ? 'frozen' : 'terminated'
      // The window's own focus and blur: hasFocus() may still lag behind here.
      case 'focus':
        return doc.visibilityState === 'hidden' ? 'hidden' : 'active'
      case 'blur':
        return doc.visibilityState === 'hidden' ? 'hidden' : 'passive'
      default:
        return visibleState(doc)
    }
  }

  const onEvent = (event: Event): void => {
    const newState = next(event)
    if (newState === state) return
    const payload: PageStatePayload = { state: newState, oldState: state }
    state = newState
    bus.emit(RuntimeEvents.PAGE_STATE, payload, true)
  }

  // Bubble phase: focus and blur of elements inside the page do not bubble, so
  // only the window's own focus changes arrive here.
  for (const type of EVENTS) win.addEventListener(type, onEvent)
  return () => {
    for (const type of EVENTS) win.removeEventListener(type, onEvent)
  }
}
