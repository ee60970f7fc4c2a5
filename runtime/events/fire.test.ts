import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { eventBus } from '../bus'
import type { ElementEvent } from '../document'
import { APP_ID, loadedApp, quietConsole, sampleDocument } from '../actions/testing'
import { runEventActions, runNamedActions, runWithValue } from './fire'
import { delayOf } from './timers'

beforeEach(async () => {
  quietConsole()
  // Past the bus throttle of the previous test's posts.
  await new Promise((done) => setTimeout(done, 15))
})
afterEach(() => {
  eventBus.clear()
  vi.restoreAllMocks()
  history.replaceState(null, '', '/')
})

const ACTIONS = [
  { id: 'AC_show', action: 'show', target: 'a', value: true },
  { id: 'AC_send', action: 'sendData', target: 'b', value: { keep: 1 } },
  { id: 'AC_text', action: 'sendData', target: 'c', value: 'own' },
]

/** The action messages this application receives, as posted. */
async function posted() {
  const app = await loadedApp(sampleDocument({ actions: ACTIONS }))
  const messages: any[] = []
  eventBus.addEventListener('action', (m: any) => messages.push(m))
  return { app, messages }
}

const event = (actions: string[], actionValue: Record<string, unknown> = {}): ElementEvent => ({
  name: '点击',
  event: 'click',
  pams: '',
  actions,
  actionValue,
})

describe('firing an event', () => {
  it('posts copies in event order, skipping deleted actions, with per-event values', async () => {
    history.replaceState(null, '', '/?lang=zh&n=2')
    const { app, messages } = await posted()
    app.data.aData.delActionData('AC_send')
    const record = event(['AC_text', 'AC_send', 'AC_show'], {
      AC_text: 'GD_query?data.lang',
      AC_show: false,
    })
    runEventActions(app, record, 'a')
    expect(messages).toHaveLength(1)
    expect(messages[0]).toMatchObject({ sprid: 'a', appid: APP_ID })
    expect(messages[0].data.map((a: any) => [a.id, a.value])).toEqual([
      ['AC_text', 'zh'],
      ['AC_show', false],
    ])
    expect(app.data.aData.getActionData('AC_text')!.value).toBe('own')
  })

  it('uses a value that is no reference literally and leaves blank values alone', async () => {
    const { app, messages } = await posted()
    runEventActions(app, event(['AC_text', 'AC_show'], { AC_text: 'plain', AC_show: '' }), 'a')
    expect(messages[0].data.map((a: any) => a.value)).toEqual(['plain', true])
  })

  it.each([
    ['an object', { x: 2 }, [{ keep: 1, x: 2 }, { x: 2 }]],
    ['a text', 'tab2', ['tab2', 'tab2']],
    ['0 (empty)', 0, [{ keep: 1 }, 'own']],
  ])('injects %s from a component event', async (_name, value, expected) => {
    const { app, messages } = await posted()
    runWithValue(app, event(['AC_send', 'AC_text']), value, 'b')
    expect(messages[0].data.map((a: any) => a.value)).toEqual(expected)
  })

  it('runs the actions a "solo-" value names, one id or a list', async () => {
    const { app, messages } = await posted()
    runNamedActions(app, 'AC_show', 'b')
    runNamedActions(app, ['AC_text', 'AC_gone'], 'c')
    expect(messages.map((m) => m.data.map((a: any) => a.id))).toEqual([['AC_show'], ['AC_text']])
    expect(runNamedActions(app, 'AC_gone', 'd')).toBe(false)
  })
})

describe('delayOf', () => {
  it.each([
    [{ delay: 2500 }, 2500],
    [{ delay: '2500' }, 2500],
    [{ delay: 0 }, 1000],
    [{ delay: 'soon' }, 1000],
    [{ delay: -5 }, 1000],
    ['', 1000],
    [null, 1000],
  ])('%j gives %i ms', (pams, ms) => {
    expect(delayOf(pams as ElementEvent['pams'])).toBe(ms)
  })
})
