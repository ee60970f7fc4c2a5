// For tests only: a fake network for the request routine and a small
// application factory.
import { vi } from 'vitest'
import { requestEnv } from '../request'
import { createScreen } from '../app/create-screen'
import type { ProjectDocument } from '../document'
import { del } from './remote-registry'
import { interval } from '../utils'

export type FakeAnswer = unknown | Error | ((url: string, init: RequestInit) => unknown)

/** Replaces the network: each request answers `answer` (JSON), or fails with an Error. */
export function fakeNetwork(answer: FakeAnswer = {}) {
  const original = requestEnv.fetch
  const state = { answer }
  const fetch = vi.fn(async (url: string, init: RequestInit) => {
    const value = typeof state.answer === 'function' ? state.answer(url, init) : state.answer
    if (value instanceof Error) throw value
    return new Response(typeof value === 'string' ? value : JSON.stringify(value))
  })
  requestEnv.fetch = fetch as never
  return {
    fetch,
    set: (next: FakeAnswer) => (state.answer = next),
    urls: () => fetch.mock.calls.map((call) => call[0]),
    restore: () => (requestEnv.fetch = original),
  }
}

/** Lets pending fetches and their handlers run (works with fake timers too). */
export async function settle(): Promise<void> {
  for (let i = 0; i < 10; i++) await Promise.resolve()
}

/** A loaded application without a container. */
export async function loadApp(doc: ProjectDocument | Record<string, unknown>, interaction = false) {
  const app = createScreen({ dom: null, scale: false, interaction })
  await app.initData(doc)
  return app
}

/** Empties the page-wide state the data layer keeps between tests. */
export function resetDataPage(): void {
  del()
  interval.del()
}
