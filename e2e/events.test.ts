import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser, Page } from 'playwright-core'
import { collectConsole, launchChromium, startDevServer, type DevServer } from './support'

let dev: DevServer
let browser: Browser

beforeAll(async () => {
  ;[dev, browser] = await Promise.all([startDevServer(), launchChromium()])
})

afterAll(async () => {
  await browser?.close()
  await dev?.close()
})

type Doc = Record<string, unknown>

const event = (name: string, actions: string[], pams: unknown = '', actionValue = {}) => ({
  name,
  event: name,
  pams,
  actions,
  actionValue,
})

const sprite = (id: string, extra: Doc = {}) => ({
  id,
  mid: 'p1',
  name: 'vx-text',
  type: 'text',
  title: id,
  x: 0,
  y: 0,
  width: 100,
  height: 30,
  zIndex: 1,
  visible: true,
  data: id,
  ...extra,
})

/** "count" actions record their value in `window.fired`; each document brings its own. */
const counters = ['a', 'b', 'c', 'g'].map((n) => ({ id: 'AC_' + n, action: 'count', value: n }))

function doc(components: unknown[], events: Doc = {}, actions: unknown[] = []): Doc {
  return {
    id: 'A_eventtest01',
    width: 800,
    height: 600,
    actions: [...counters, ...actions],
    events,
    modules: [{ id: 'p1', name: 'vx-module', type: 'content', title: 'p1', components }],
  }
}

/**
 * One application in play mode (unless told otherwise) under a paused clock,
 * with the built-in components, a probe component that emits "ping-me" and
 * "x" when clicked, and the "count" action type.
 */
async function play(project: Doc, interaction = true): Promise<{ page: Page; lines: string[] }> {
  const page = await browser.newPage()
  const lines = collectConsole(page)
  await page.clock.install()
  await page.goto(`${dev.url}/e2e/fixtures/blank.html`)
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000)
  await page.addScriptTag({
    type: 'module',
    content: `import * as r from '/runtime/index.ts'
      import { builtinPlugin } from '/runtime/components/index.ts'
      window.runtime = r
      window.builtinPlugin = builtinPlugin`,
  })
  await page.waitForFunction(() => 'builtinPlugin' in window, null, { polling: 50 })
  await page.evaluate(
    async ({ project: source, interaction }) => {
      const w = window as any
      const { h } = w.Vue
      w.fired = []
      const probe = {
        name: 'vx-probe',
        props: { id: String, options: Object, data: null },
        emits: ['ping-me', 'x'],
        setup(props: any, { emit }: any) {
          const fire = () => {
            emit('ping-me', props.data)
            emit('x', props.data)
          }
          return () => h('button', { id: props.id, onClick: fire }, 'ping')
        },
      }
      const extras = (app: any) => {
        app.addComponent(probe)
        app.controller.useAction({
          name: '计数',
          action: 'count',
          target: 'app',
          handle: (_target: unknown, value: unknown) => w.fired.push(value),
        })
      }
      const holder = document.createElement('div')
      holder.id = 'screen'
      holder.style.cssText = 'position:relative;width:800px;height:600px'
      document.body.append(holder)
      const app = w.runtime.createScreen({
        dom: '#screen',
        scale: false,
        interaction,
        plugins: [w.builtinPlugin, extras],
      })
      await app.initData(source)
      app.display()
      w.app = app
      await w.Vue.nextTick()
    },
    { project, interaction },
  )
  // The framework ignores events stamped no later than its listeners were
  // attached; under a paused clock a click right after mounting would be.
  await page.clock.runFor(1)
  return { page, lines }
}

/** Moves the paused clock and lets the stage re-render. */
async function run(page: Page, ms: number): Promise<unknown[]> {
  await page.clock.runFor(ms)
  return page.evaluate(async () => {
    await (window as any).Vue.nextTick()
    return (window as any).fired.splice(0)
  })
}

const setVisible = (page: Page, id: string, visible: boolean) =>
  page.evaluate(
    ({ id, visible }) => ((window as any).app.data.mData.getElement(id).visible = visible),
    { id, visible },
  )

describe('element timers in Chromium', () => {
  it('never fires a timeout hidden before its delay, and restarts it in full when shown', async () => {
    const group = {
      id: 'grp',
      type: 'group',
      name: 'vx-sprite-group',
      title: 'grp',
      mid: 'p1',
      x: 200,
      y: 0,
      width: 100,
      height: 100,
      zIndex: 2,
      events: [event('timeout', ['AC_g'], { delay: 300 })],
      components: [sprite('inner')],
    }
    const { page } = await play(
      doc([sprite('s', { events: [event('timeout', ['AC_a'], { delay: '500' })] }), group]),
    )
    expect(await run(page, 298)).toEqual([])
    expect(await run(page, 1)).toEqual(['g'])
    await run(page, 100)
    await setVisible(page, 's', false)
    expect(await run(page, 2000)).toEqual([])
    await setVisible(page, 's', true)
    expect(await run(page, 499)).toEqual([])
    expect(await run(page, 1)).toEqual(['a'])
    expect(await run(page, 2000)).toEqual([])
    await page.close()
  })

  it('repeats an interval while shown and stops it when hidden', async () => {
    const { page } = await play(doc([sprite('s', { events: [event('interval', ['AC_b'])] })]))
    expect(await run(page, 3000)).toEqual(['b', 'b', 'b'])
    await setVisible(page, 's', false)
    expect(await run(page, 3000)).toEqual([])
    await page.close()
  })
})

describe('application events in Chromium', () => {
  it.each([
    ['2500', [0, 2, 3]],
    [0, [2, 5, 7]],
  ])(
    'an interval with delay %j fires accordingly; leaving the stage stops it',
    async (delay, counts) => {
      const { page } = await play(
        doc([], {
          launch: event('launch', ['AC_a'], null),
          interval: event('interval', ['AC_b'], { delay }),
          timeout: event('timeout', ['AC_c'], { delay: 2000 }),
        }),
      )
      const all: unknown[] = await run(page, 0)
      const seen: number[] = []
      for (const ms of [2400, 2700, 2400]) {
        all.push(...(await run(page, ms)))
        seen.push(all.filter((v) => v === 'b').length)
      }
      expect(seen).toEqual(counts)
      expect(all.filter((v) => v !== 'b')).toEqual(['a', 'c'])
      await page.evaluate(() => (window as any).app.remove())
      const registries = await page.evaluate(() => {
        const { interval, timeout } = (window as any).runtime
        return [interval.size, timeout.size]
      })
      expect(registries).toEqual([0, 0])
      expect(await run(page, 10_000)).toEqual([])
      await page.close()
    },
  )

  it('starts nothing in edit mode', async () => {
    const { page } = await play(
      doc([sprite('s', { events: [event('interval', ['AC_b'])] })], {
        launch: event('launch', ['AC_a'], null),
        interval: event('interval', ['AC_c'], { delay: 100 }),
      }),
      false,
    )
    expect(await run(page, 5000)).toEqual([])
    await page.close()
  })
})

describe('component events in Chromium', () => {
  const tabs = (events: unknown[]) =>
    sprite('tabs', {
      name: 'vx-tabs',
      type: 'nav',
      width: 300,
      height: 40,
      data: [
        { label: 'A', value: 'AC_a' },
        { label: 'B', value: ['AC_b', 'AC_c'] },
        { label: 'C', value: 0 },
        { label: 'D', value: { sel: 4 } },
      ],
      events,
    })

  const clickTab = async (page: Page, n: number) => {
    await page.click(`#tabs .vxTabs_item:nth-child(${n})`)
    return run(page, 20)
  }

  it('runs the actions a "solo-changetab" value names when none are bound', async () => {
    const { page } = await play(doc([tabs([event('solo-changetab', [])])]))
    expect(await clickTab(page, 1)).toEqual(['a'])
    expect(await clickTab(page, 2)).toEqual(['b', 'c'])
    expect(await clickTab(page, 3)).toEqual([])
    await page.close()
  })

  it('hands the tab value to the bound actions, merged into an object value', async () => {
    const send = { id: 'AC_send', action: 'sendData', target: 'out', value: { keep: 1 } }
    const { page } = await play(
      doc([tabs([event('solo-changetab', ['AC_a', 'AC_send'])]), sprite('out', { y: 100 })], {}, [
        send,
      ]),
    )
    const out = () => page.evaluate(() => (window as any).app.data.mData.getElement('out').data)
    expect(await clickTab(page, 4)).toEqual([{ sel: 4 }])
    expect(await out()).toEqual({ keep: 1, sel: 4 })
    expect(await clickTab(page, 1)).toEqual(['AC_a'])
    expect(await out()).toBe('AC_a')
    // An empty value (0) runs nothing on a "solo-" event.
    expect(await clickTab(page, 3)).toEqual([])
    await page.close()
  })

  it('binds declared events by their listener name, and warns about the others', async () => {
    const { page, lines } = await play(
      doc([
        sprite('p', {
          name: 'vx-probe',
          data: 'pong',
          events: [event('ping-me', ['AC_a']), event('x', ['AC_b']), event('nope', ['AC_c'])],
        }),
      ]),
    )
    await page.click('#p')
    expect(await run(page, 20)).toEqual(['pong'])
    expect(lines).toContain('x无效的事件名定义')
    expect(lines).toContain('nope事件没有定义')
    await page.close()
  })
})

describe('clicks in Chromium', () => {
  it('runs the actions of a group and of its clicked member, the group first', async () => {
    const group = {
      id: 'grp',
      type: 'group',
      name: 'vx-sprite-group',
      title: 'grp',
      mid: 'p1',
      x: 0,
      y: 0,
      width: 200,
      height: 100,
      zIndex: 1,
      events: [event('click', ['AC_g'])],
      components: [sprite('m', { events: [event('click', ['AC_a'])] })],
    }
    const { page } = await play(doc([group, sprite('plain', { y: 200 })]))
    await page.evaluate(() => {
      const w = window as any
      w.clicks = []
      w.runtime.eventBus.addEventListener('click-sprite', (p: any, e: Event) =>
        w.clicks.push([p.id, p.gpid, e.type]),
      )
    })
    await page.click('#m_outer')
    await page.click('#plain_outer')
    expect(await run(page, 20)).toEqual(['g', 'a'])
    // Both notifications come within the bus's 10 ms window: the member's is dropped.
    expect(await page.evaluate(() => (window as any).clicks)).toEqual([['grp', null, 'click']])
    await page.close()
  })
})
