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

interface StageOptions {
  /** A fixture name under e2e/fixtures, or a document. */
  doc: string | Record<string, unknown>
  interaction?: boolean
  scale?: boolean
  develop?: boolean
  size?: [number, number]
  clock?: boolean
  /** Runs in the page before any of its scripts. */
  init?: () => void
  /** Also install the built-in components. */
  builtins?: boolean
}

/**
 * A page with the runtime, a probe component ("vx-probe": shows its data,
 * exposes `cmdRunning` that records payloads in `window.received`), bus
 * notifications collected in `window.seen`, and one application displayed.
 */
async function openStage(options: StageOptions): Promise<{ page: Page; lines: string[] }> {
  const page = await browser.newPage()
  const lines = collectConsole(page)
  if (options.clock) await page.clock.install({ time: CLOCK_START })
  if (options.init) await page.addInitScript(options.init)
  await page.goto(`${dev.url}/e2e/fixtures/blank.html`)
  await page.addScriptTag({
    type: 'module',
    content: "import * as r from '/runtime/index.ts'; window.runtime = r",
  })
  await page.waitForFunction(() => 'runtime' in window)
  await page.evaluate(
    async ({ doc, interaction, scale, develop, size, builtins }) => {
      const w = window as any
      const { createScreen, eventBus } = w.runtime
      const { h } = w.Vue
      w.received = []
      w.seen = []
      const probe = {
        name: 'vx-probe',
        props: { id: String, options: Object, data: null },
        setup(props: any, { expose }: any) {
          expose({ cmdRunning: (payload: unknown) => w.received.push([props.id, payload]) })
          return () => h('div', { id: props.id, class: 'probe' }, String(props.data ?? ''))
        },
      }
      const names = ['click', 'dblclick', 'mousedown', 'mouseup', 'mouseover', 'mouseout']
      for (const name of [...names.map((n) => n + '-sprite'), 'click-background', 'click-stage'])
        eventBus.addEventListener(name, (payload: any) => w.seen.push([name, payload?.id ?? null]))
      const holder = document.createElement('div')
      holder.id = 'screen'
      holder.style.cssText = `position:relative;width:${size[0]}px;height:${size[1]}px`
      document.body.style.margin = '0'
      document.body.append(holder)
      const app = createScreen({
        dom: '#screen',
        interaction,
        scale,
        develop,
        plugins: [
          ...(builtins ? [w.runtime.builtinPlugin] : []),
          (a: any) => a.addComponent(probe),
        ],
      })
      const source =
        typeof doc === 'string' ? await (await fetch(`/e2e/fixtures/${doc}`)).json() : doc
      await app.initData(source)
      app.display()
      w.app = app
    },
    {
      interaction: false,
      scale: false,
      develop: false,
      builtins: false,
      size: [1280, 720],
      ...options,
      init: undefined,
    },
  )
  return { page, lines }
}

const CLOCK_START = new Date('2024-02-03T05:07:09Z')

const childIds = (page: Page, selector: string) =>
  page.$$eval(`${selector} > *`, (els) => els.map((el) => el.id || el.className))

const tick = (page: Page) => page.evaluate(() => (window as any).Vue.nextTick())

describe('stage layers in Chromium', () => {
  it('shows layers with the visibility of their pages, and the mask with pop-ups', async () => {
    const { page } = await openStage({ doc: 'demo-layers.json' })
    const stage = '#vx-stage'
    expect(await childIds(page, stage)).toEqual([
      'vx-background',
      'vx-content',
      'vx-fixed',
      'vx-popwin',
      'vx-message',
    ])
    expect(await childIds(page, '#vx-content')).toEqual(['home'])
    expect(await childIds(page, '#vx-fixed')).toEqual(['header', 'footer'])

    await page.evaluate(() => (window as any).app.helper.changeModuleShow('second'))
    await tick(page)
    expect(await childIds(page, '#vx-content')).toEqual(['second'])

    await page.evaluate(() => ((window as any).app.data.mData.getModule('popup').visible = true))
    await tick(page)
    expect(await childIds(page, stage)).toEqual([
      'vx-mask',
      'vx-background',
      'vx-content',
      'vx-fixed',
      'vx-overlayer',
      'vx-popwin',
      'vx-message',
    ])
    const mask = await page.$eval('#vx-mask', (el) => getComputedStyle(el).backgroundColor)
    expect(mask).toBe('rgba(0, 0, 0, 0.8)')

    await page.evaluate(() => {
      const { mData } = (window as any).app.data
      mData.getModule('popup').visible = false
      mData.getModule('header').visible = false
      mData.getModule('footer').visible = false
      mData.getModule('second').visible = false
    })
    await tick(page)
    expect(await childIds(page, stage)).toEqual(['vx-background', 'vx-popwin', 'vx-message'])
    await page.close()
  })

  it('scales the design into its container and follows the window and the design size', async () => {
    const { page } = await openStage({
      doc: { width: 1920, height: 1080, scaleMode: 'auto', modules: [] },
      scale: true,
      size: [960, 1080],
    })
    const box = () =>
      page.$eval('#vx-stage', (el) => {
        const r = el.getBoundingClientRect()
        return { transform: (el as HTMLElement).style.transform, top: r.top, height: r.height }
      })
    expect(await box()).toEqual({
      transform: 'scale(0.5) translateY(540px)',
      top: 270,
      height: 540,
    })
    await page.evaluate(() => {
      const { app } = window as any
      app.data.info.scaleMode = 'fill'
      document.getElementById('screen')!.style.width = '480px'
      window.dispatchEvent(new Event('resize'))
    })
    await tick(page)
    expect((await box()).transform).toBe('scale(0.25, 1)')

    // A new design size, then a height that follows the proportion of the container's
    // parent: here the body, which does not count, so the window's.
    await page.evaluate(() => ((window as any).app.data.info.width = 960))
    await tick(page)
    expect((await box()).transform).toBe('scale(0.5, 1)')
    const ratio = await page.evaluate(() => {
      ;(window as any).app.data.info.parentSize = true
      return window.outerHeight / window.outerWidth
    })
    await tick(page)
    const height = await page.$eval('#vx-stage', (el) => (el as HTMLElement).style.height)
    expect(parseFloat(height)).toBeCloseTo(960 * ratio, 3)
    const [w, h] = (await box()).transform.match(/[\d.]+/g)!.map(Number)
    expect(w).toBe(0.5)
    expect(h).toBeCloseTo(1080 / (960 * ratio), 4)
    await page.close()
  })
})

describe('demo documents in Chromium', () => {
  const demos = [
    'demo-components.json',
    'demo-group-states.json',
    'demo-grid.json',
    'demo-layers.json',
  ]
  const cases = demos.flatMap((doc) => [
    [doc, false],
    [doc, true],
  ]) as Array<[string, boolean]>

  it.each(cases)('%s renders every shown element (play mode %s)', async (doc, interaction) => {
    const { page, lines } = await openStage({ doc, interaction, builtins: true, scale: true })
    const outcome = await page.evaluate(() => {
      const { mData } = (window as any).app.data
      const shownPage = (p: any) => p.visible !== false
      const expected: string[] = []
      for (const p of mData.getModuleList().filter(shownPage)) {
        for (const member of p.components) {
          if (member.visible === false) continue
          expected.push(member.id)
          const record = mData.getElement(member.id)
          if (member.type === 'group' && !record.cstatus)
            for (const m of record.components) if (m.visible !== false) expected.push(m.id)
        }
      }
      const missing = expected.filter((id) => !document.getElementById(id + '_outer'))
      const boxes = document.querySelectorAll('.element_sprite').length
      return { missing, boxes, expected: expected.length }
    })
    expect(outcome.missing).toEqual([])
    expect(outcome.boxes).toBeGreaterThanOrEqual(outcome.expected)
    expect(lines.filter((line) => /组件没有找到|数据缺少组件|pageerror/.test(line))).toEqual([])
    await page.close()
  })
})

describe('element boxes in Chromium', () => {
  const doc = {
    modules: [
      {
        id: 'p1',
        components: [
          { id: 'zero', name: 'vx-probe', mid: 'p1', x: 5, y: 6, width: 0, height: 30 },
          { id: 'picked', name: 'vx-probe', mid: 'p1', zIndex: 5, selected: true },
          { id: 'ghost', name: 'vx-nothing', mid: 'p1', x: 40, y: 50, width: 70, height: 20 },
          { id: 'nameless', name: 'vx-probe', mid: 'p1', data: 'shown' },
        ],
      },
    ],
  }

  it('draws width 0 at 80 px, lifts the selection, keeps an unknown component as its box', async () => {
    const { page, lines } = await openStage({ doc })
    await page.evaluate(() => ((window as any).app.data.mData.getElement('nameless').name = ''))
    await tick(page)
    const rect = (id: string) =>
      page.$eval(`#${id}_outer`, (el) => {
        const r = el.getBoundingClientRect()
        return { x: r.x, y: r.y, width: r.width, height: r.height, z: getComputedStyle(el).zIndex }
      })
    expect(await rect('zero')).toMatchObject({ x: 5, y: 6, width: 80, height: 30 })
    expect((await rect('picked')).z).toBe('100005')
    expect(await rect('ghost')).toMatchObject({ x: 40, y: 50, width: 70, height: 20 })
    expect(await page.$eval('#ghost_outer', (el) => el.innerHTML)).toBe('<div id="ghost"></div>')
    expect(lines).toContain('vx-nothing组件没有找到')
    expect(lines).toContain('数据缺少组件')
    expect(await page.$eval('#picked_outer', (el) => el.className)).toBe(
      'element_sprite element_selected',
    )
    await page.close()
  })

  it('shows only the group member of the current state', async () => {
    const { page } = await openStage({ doc: 'demo-group-states.json' })
    expect(await childIds(page, '#group_states001_outer')).toEqual(['sprite_state0000b_outer'])
    expect(await childIds(page, '#group_plain00001_outer')).toEqual(['sprite_plain0000a_outer'])
    await page.evaluate(
      () => ((window as any).app.data.mData.getElement('group_states001').data = '1'),
    )
    await tick(page)
    expect(await childIds(page, '#group_states001_outer')).toEqual(['sprite_state0000a_outer'])
    await page.close()
  })

  it('places grid members by the grid, wrapped in develop mode', async () => {
    const { page } = await openStage({ doc: 'demo-grid.json', develop: true })
    const wrappers = await page.$$eval('#main > .zv_page_grid_wrapper > .element_sprite', (els) =>
      els.map((el) => {
        const s = (el as HTMLElement).style
        return [getComputedStyle(el).position, s.top, s.left]
      }),
    )
    expect(wrappers).toEqual(Array(4).fill(['relative', 'auto', 'auto']))
    const grid = await page.$eval('#main', (el) => getComputedStyle(el).display)
    expect(grid).toBe('grid')
    await page.close()
  })
})

describe('stage notifications in Chromium', () => {
  const doc = {
    modules: [
      {
        id: 'p1',
        components: [
          { id: 's1', name: 'vx-probe', mid: 'p1', x: 0, y: 0, width: 50, height: 50 },
          {
            id: 'g1',
            type: 'group',
            mid: 'p1',
            x: 100,
            y: 0,
            width: 50,
            height: 50,
            components: [{ id: 'm1', name: 'vx-probe', x: 0, y: 0, width: 50, height: 50 }],
          },
        ],
      },
    ],
  }

  it('reports edit-mode pointer events with the simple record', async () => {
    const { page } = await openStage({ doc })
    // Apart by more than the bus's 10 ms throttle, which drops repeats of one name.
    for (const [x, y] of [
      [25, 25],
      [125, 25],
      [400, 400],
    ]) {
      await page.mouse.click(x, y)
      await page.waitForTimeout(30)
    }
    const seen = await page.evaluate(() => (window as any).seen)
    expect(seen).toEqual([
      ['mouseover-sprite', 's1'],
      ['mousedown-sprite', 's1'],
      ['mouseup-sprite', 's1'],
      ['click-sprite', 's1'],
      ['mouseout-sprite', 's1'],
      ['mouseover-sprite', 'g1'],
      ['mousedown-sprite', 'g1'],
      ['mouseup-sprite', 'g1'],
      ['click-sprite', 'g1'],
      ['mouseout-sprite', 'g1'],
      ['click-background', null],
      ['click-stage', null],
    ])
    const payload = await page.evaluate(() => {
      const w = window as any
      let got: unknown = null
      w.runtime.eventBus.addEventListener('dblclick-sprite', (p: unknown) => (got = p))
      document.getElementById('m1')!.dispatchEvent(new MouseEvent('dblclick', { bubbles: true }))
      return got
    })
    expect(payload).toEqual({
      id: 'g1',
      gpid: null,
      mid: 'p1',
      visible: true,
      name: 'vx-sprite-group',
      type: 'group',
      zIndex: 2,
    })
    await page.close()
  })

  it('dispatches the timer hooks on marked boxes and delivers element channels', async () => {
    const timed = JSON.parse(JSON.stringify(doc))
    timed.modules[0].components[0].events = [{ event: 'timeout', pams: { delay: 500 } }]
    timed.modules[0].components[1].events = [{ event: 'interval', pams: { delay: 500 } }]
    timed.modules[0].components.push({ id: 'plain', name: 'vx-probe', mid: 'p1', y: 200 })
    const { page: opened } = await openStage({
      doc: timed,
      interaction: true,
      init: () => {
        const w = window as any
        w.hooks = []
        for (const name of ['timeout', 'interval'])
          document.addEventListener(
            name,
            (e: any) =>
              w.hooks.push([name, e.target.id, e.detail.value, e.detail.component === e.target]),
            true,
          )
      },
    })
    const mounted = await opened.evaluate(() => (window as any).hooks)
    expect(mounted).toEqual([
      ['timeout', 's1_outer', 'mounted', true],
      ['interval', 'g1_outer', 'mounted', true],
    ])
    expect(await opened.$eval('#s1_outer', (el) => el.hasAttribute('timeout'))).toBe(true)
    expect(await opened.$eval('#plain_outer', (el) => el.getAttributeNames())).toEqual([
      'id',
      'class',
      'style',
    ])

    await opened.evaluate(() => {
      const { runtime } = window as any
      runtime.eventBus.running('m1', { width: 10 })
      runtime.eventBus.running('plain', 'go')
    })
    expect(await opened.evaluate(() => (window as any).received)).toEqual([
      ['m1', { width: 10 }],
      ['plain', 'go'],
    ])

    await opened.evaluate(() => {
      const { app } = window as any
      app.data.mData.getElement('s1').visible = false
      app.data.mData.getElement('g1').visible = false
    })
    await tick(opened)
    const after = await opened.evaluate(() => {
      const { runtime } = window as any
      runtime.eventBus.running('m1', 'late')
      return {
        hooks: (window as any).hooks,
        channel: runtime.eventBus.listenerCount('run_function_m1'),
      }
    })
    expect(after.hooks.slice(2)).toEqual([
      ['timeout', 's1_outer', 'beforeUnmount', true],
      ['interval', 'g1_outer', 'beforeUnmount', true],
    ])
    expect(after.channel).toBe(0)
    await opened.close()
  })

  it('shows three messages at once and lets them go 3 s apart', async () => {
    const { page } = await openStage({ doc: { modules: [] }, clock: true })
    // From here on the page's time moves only when the test moves it.
    await page.clock.pauseAt(CLOCK_START.getTime() + 60_000)
    await page.evaluate(() => {
      const { eventBus } = (window as any).runtime
      for (const text of ['一', '二', '三']) eventBus.emit('message-send', text, true)
    })
    const texts = () =>
      page.$$eval('#vx-message .message_item', (els) => els.map((e) => e.textContent))
    expect(await texts()).toEqual(['一', '二', '三'])
    const look = await page.$eval('.message_item', (el) => {
      const s = getComputedStyle(el)
      return [s.animationName, s.backgroundColor, s.width]
    })
    expect(look).toEqual(['vx_enter', 'rgba(255, 240, 0, 0.66)', '480px'])
    await page.clock.runFor(2999)
    expect(await texts()).toEqual(['一', '二', '三'])
    await page.clock.runFor(1)
    expect(await texts()).toEqual(['二', '三'])
    await page.clock.runFor(3000)
    expect(await texts()).toEqual(['三'])
    await page.clock.runFor(3000)
    expect(await texts()).toEqual([])
    await page.close()
  })
})
