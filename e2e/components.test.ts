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

// A small Vue application that gives a built-in component what its element
// box would: the screen's settings and the element's live geometry.
const HARNESS = `
import * as runtime from '/runtime/index.ts'
import * as components from '/runtime/components/index.ts'
import { getInstanceByDom } from '/runtime/components/echart/echarts.ts'
const { createApp, h, reactive, ref, nextTick } = window.Vue
window.runtime = runtime
window.components = components
window.getInstanceByDom = getInstanceByDom
window.nextTick = nextTick
window.mountComponent = (name, props = {}, { interaction = true, width = 300, height = 200 } = {}) => {
  const host = document.createElement('div')
  host.style.cssText = 'position:absolute;left:0;top:0;width:' + width + 'px;height:' + height + 'px'
  document.body.append(host)
  const inner = ref(null)
  const app = createApp({ render: () => h(components[name], { ...props, ref: inner }) })
  app.provide('AppSetup', reactive({ interaction }))
  app.provide('rect', reactive({ x: 0, y: 0, width, height }))
  app.mount(host)
  return { host, inner, unmount: () => app.unmount() }
}
window.harnessReady = true
`

/** With `clock`, the page's timers stand still until the test moves them. */
async function openHarness(options: { clock?: boolean } = {}) {
  const page = await browser.newPage()
  const lines = collectConsole(page)
  if (options.clock) await page.clock.install()
  await page.goto(`${dev.url}/e2e/fixtures/blank.html`)
  await page.addScriptTag({ type: 'module', content: HARNESS })
  await page.waitForFunction(() => 'harnessReady' in window, null, { polling: 50 })
  if (options.clock) await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 1000)
  return { page, lines }
}

/** Text of the first body row visible at the top of the list's window, and its offset. */
async function listTop(page: Page) {
  return page.evaluate(() => {
    const scroller = document.querySelector('.vxScroller')!.getBoundingClientRect()
    const rows = [...document.querySelectorAll('.vxScroller .vxList_row')]
    const first = rows[0].getBoundingClientRect()
    const top = rows.find((row) => row.getBoundingClientRect().bottom > scroller.top + 1)!
    return {
      window: scroller.height,
      rows: rows.length,
      moved: Math.round(scroller.top - first.top),
      text: top.textContent,
    }
  })
}

describe('vx-list in Chromium', () => {
  it('shows a 90 px window over 10 rows that moves 90 px per step and loops seamlessly', async () => {
    const { page } = await openHarness({ clock: true })
    await page.evaluate(async () => {
      const w = window as any
      const data = [['名称', '值'], ...Array.from({ length: 10 }, (_, i) => ['r' + i, i])]
      w.mountComponent('VxList', { data }, { width: 300, height: 200 })
      for (let i = 0; i < 4; i++) await w.nextTick()
    })
    expect(await listTop(page)).toEqual({ window: 90, rows: 20, moved: 0, text: 'r00' })

    // Steps come from the page's timers; the step's own transition runs in real time.
    await page.clock.runFor(4500)
    await page.waitForTimeout(1300)
    expect(await listTop(page)).toMatchObject({ moved: 90, text: 'r33' })

    await page.clock.runFor(4500 * 3)
    await page.waitForTimeout(1300)
    const beforeJump = await listTop(page)
    expect(beforeJump).toMatchObject({ moved: 360, text: 'r22' })

    await page.clock.runFor(1100)
    const afterJump = await listTop(page)
    expect(afterJump).toMatchObject({ moved: 60, text: 'r22' })

    await page.clock.runFor(100 + 4500)
    await page.waitForTimeout(1300)
    expect(await listTop(page)).toMatchObject({ moved: 150, text: 'r55' })
    await page.close()
  })
})

describe('vx-echart in Chromium', () => {
  it('draws the sample as two bar series on a canvas and resizes through cmdRunning', async () => {
    const { page, lines } = await openHarness()
    const result = await page.evaluate(async () => {
      const w = window as any
      const chart = w.mountComponent('VxEchart', {}, { interaction: false })
      await new Promise((resolve) => setTimeout(resolve, 300))
      const canvas = chart.host.querySelector('.echarts canvas') as HTMLCanvasElement
      const pixels = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height).data
      let painted = 0
      for (let i = 3; i < pixels.length; i += 4) if (pixels[i] > 0) painted++
      const option = w.getInstanceByDom(chart.host.querySelector('.echarts')).getOption()
      const before = canvas.getBoundingClientRect().width
      chart.host.style.width = '600px'
      chart.inner.value.cmdRunning()
      const after = chart.host.querySelector('.echarts canvas').getBoundingClientRect().width
      chart.unmount()
      return {
        before,
        after,
        painted: painted > 1000,
        series: option.series.map((s: any) => s.type),
        legend: option.legend.map((l: any) => l.show),
        disposed: chart.host.querySelector('canvas') === null,
      }
    })
    expect(result).toEqual({
      before: 300,
      after: 600,
      painted: true,
      series: ['bar', 'bar'],
      legend: [false],
      disposed: true,
    })
    expect(lines.filter((line) => /warn|error/i.test(line))).toEqual([])
    await page.close()
  })

  it('moves the tooltip through the rows in play mode only', async () => {
    const { page } = await openHarness()
    const shown = await page.evaluate(async () => {
      const w = window as any
      const options = {
        ...w.components.defaultChartOptions(),
        chartOption: { tooltip: { trigger: 'axis', transitionDuration: 0 } },
        action: { autoPlay: true, dist: 1 },
      }
      const play = w.mountComponent('VxEchart', { options }, { interaction: true })
      const edit = w.mountComponent('VxEchart', { options }, { interaction: false })
      const tip = (m: any) =>
        [...m.host.querySelectorAll('.echarts > div')].find(
          (el: any) => el.style.display !== 'none' && el.style.position === 'absolute',
        )?.textContent ?? ''
      await new Promise((resolve) => setTimeout(resolve, 1400))
      const first = [tip(play), tip(edit)]
      await new Promise((resolve) => setTimeout(resolve, 1000))
      return { first, second: tip(play) }
    })
    expect(shown.first[0]).toContain('01')
    expect(shown.first[1]).toBe('')
    expect(shown.second).toContain('02')
    await page.close()
  })
})

describe('vx-shape in Chromium', () => {
  const ATTACKS = [
    '<svg onload="window.ran.push(1)"><circle cx="5" cy="5" r="4"/></svg>',
    '<svg><script>window.ran.push(2)</script><rect width="4" height="4"/></svg>',
    '<svg><image href="data:," onerror="window.ran.push(3)"/></svg>',
    '<svg><animate onbegin="window.ran.push(4)" attributeName="x" dur="1s"/></svg>',
    '<svg><foreignObject><img src="data:," onerror="window.ran.push(5)"></foreignObject></svg>',
    '<svg><a href="javascript:window.ran.push(6)"><text y="10" id="link">x</text></a></svg>',
    '<svg><set attributeName="onload" to="window.ran.push(7)"/></svg>',
  ]

  it('shows SVG markup but runs none of its scripts or handlers', async () => {
    const { page } = await openHarness()
    const result = await page.evaluate(async (attacks) => {
      const w = window as any
      w.ran = []
      w.control = []
      // Without sanitising, some of the same markup does run in this browser.
      const control = document.createElement('div')
      control.innerHTML = attacks.join('').replaceAll('window.ran', 'window.control')
      document.body.append(control)
      const shapes = attacks.map((data) => w.mountComponent('VxShape', { data }))
      await new Promise((resolve) => setTimeout(resolve, 1500))
      ;(document.querySelector('#link') as HTMLElement | null)?.dispatchEvent(
        new MouseEvent('click', { bubbles: true }),
      )
      await new Promise((resolve) => setTimeout(resolve, 100))
      return {
        ran: w.ran,
        control: w.control.length > 0,
        drawings: shapes.map((s: any) => s.host.querySelector('.vxShape > svg') !== null),
        circle: shapes[0].host.querySelector('circle') !== null,
        handlers: shapes.some((s: any) =>
          /onload|onerror|onbegin|<script|javascript:/i.test(s.host.innerHTML),
        ),
      }
    }, ATTACKS)
    expect(result.control).toBe(true)
    expect(result.ran).toEqual([])
    expect(result.drawings.every(Boolean)).toBe(true)
    expect(result.circle).toBe(true)
    expect(result.handlers).toBe(false)
    await page.close()
  })

  it('shows the built-in drawings for markup that is not SVG and for none', async () => {
    const { page } = await openHarness()
    const shown = await page.evaluate(() =>
      ['<div>hi</div><img src=x>', '<svg><circle r="1"/>', ''].map((data) => {
        const shape = (window as any).mountComponent('VxShape', { data })
        const svg = shape.host.querySelector('.vxShape > svg')
        return [svg?.textContent, svg && getComputedStyle(svg.querySelector('text')).fill]
      }),
    )
    expect(shown).toEqual([
      ['error', 'rgb(255, 102, 102)'],
      ['error', 'rgb(255, 102, 102)'],
      ['SVG', 'rgb(255, 102, 102)'],
    ])
    await page.close()
  })
})

describe('built-in components on a real screen', () => {
  const DOC = {
    id: 'A_builtins01',
    width: 800,
    height: 600,
    modules: [
      {
        id: 'p1',
        components: [
          { id: 'sprite_tabs000001', name: 'vx-tabs', mid: 'p1', x: 0, y: 0 },
          { id: 'sprite_chart00001', name: 'vx-echart', mid: 'p1', x: 0, y: 100 },
          {
            id: 'sprite_box0000001',
            name: 'vx-box',
            mid: 'p1',
            x: 400,
            y: 0,
            width: 200,
            height: 100,
            options: [{ width: '50%', height: 10, x: 'center', y: 'top' }],
          },
        ],
      },
    ],
  }

  /** Displays the document in a new container; answers what the checks read. */
  async function showScreen(page: Page, interaction: boolean) {
    return page.evaluate(
      async ([doc, interaction]) => {
        const w = window as any
        const { createScreen, eventBus } = w.runtime
        const holder = document.createElement('div')
        holder.style.cssText = 'position:absolute;left:0;top:0;width:800px;height:600px'
        document.body.append(holder)
        const app = createScreen({
          dom: holder,
          scale: false,
          interaction,
          plugins: [w.components.builtinPlugin],
        })
        await app.initData(doc)
        app.display()
        await new Promise((resolve) => setTimeout(resolve, 300))
        const q = (selector: string) => holder.querySelector(selector) as HTMLElement
        const selected = () =>
          [...holder.querySelectorAll('.vxTabs_item')].map((t) => t.classList.contains('active'))
        const canvasWidth = () => q('#sprite_chart00001 canvas').getBoundingClientRect().width
        const itemLeft = () => q('.vxBox_item').style.left

        q('.vxTabs_item:nth-child(2)').click()
        await w.nextTick()
        const before = { canvas: canvasWidth(), left: itemLeft() }
        const mData = app.data.mData
        mData.getElement('sprite_chart00001').width = 500
        mData.getElement('sprite_box0000001').width = 400
        await new Promise((resolve) => setTimeout(resolve, 50))
        eventBus.running('sprite_chart00001', {})
        const after = { canvas: canvasWidth(), left: itemLeft() }
        const result = { tabs: selected(), before, after }
        app.destroy()
        return result
      },
      [DOC, interaction] as const,
    )
  }

  it('renders them through the element boxes: tabs inert in edit mode, chart resized on its channel, box following the element size', async () => {
    const { page, lines } = await openHarness()
    expect(await showScreen(page, false)).toEqual({
      tabs: [true, false],
      before: { canvas: 300, left: '50px' },
      after: { canvas: 500, left: '100px' },
    })
    expect((await showScreen(page, true)).tabs).toEqual([false, true])
    expect(lines.filter((line) => /组件没有找到|数据缺少组件/.test(line))).toEqual([])
    await page.close()
  })
})
