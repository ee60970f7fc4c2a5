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

const CLOCK_START = new Date('2024-05-06T07:00:00Z').getTime()

/**
 * The demo document played with the built-in components under a paused
 * clock: time moves only when the test runs it.
 */
async function play(interaction = true): Promise<{ page: Page; lines: string[] }> {
  const page = await browser.newPage()
  const lines = collectConsole(page)
  await page.clock.install({ time: CLOCK_START })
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
  await page.evaluate(async (interaction) => {
    const w = window as any
    const holder = document.createElement('div')
    holder.id = 'screen'
    holder.style.cssText = 'position:relative;width:1280px;height:720px'
    document.body.style.margin = '0'
    document.body.append(holder)
    const app = w.runtime.createScreen({
      dom: '#screen',
      scale: false,
      interaction,
      plugins: [w.builtinPlugin],
    })
    const doc = await (await fetch('/e2e/fixtures/actions-demo.json')).json()
    await app.initData(doc)
    app.display()
    w.app = app
    await w.Vue.nextTick()
  }, interaction)
  // The framework ignores events stamped no later than its listeners were
  // attached; under a paused clock a click right after mounting would be.
  await page.clock.runFor(1)
  return { page, lines }
}

const textOf = (page: Page, id: string) =>
  page.$eval(`#${id}_outer`, (el) => el.textContent).catch(() => null)

const pagesShown = (page: Page) =>
  page.$$eval('#vx-stage [id="vx-content"] > *, #vx-fixed > *, #vx-overlayer > *', (els) =>
    els.map((el) => el.id),
  )

/** Lets a click's actions and their re-render settle, clear of the bus's 10 ms window. */
const settle = async (page: Page) => {
  await page.clock.runFor(20)
  await page.evaluate(() => (window as any).Vue.nextTick())
}

const click = async (page: Page, selector: string) => {
  await page.click(selector)
  await settle(page)
}

describe('the demo document in Chromium', () => {
  it('switches pages, opens pop-ups, shows, hides and sends data from buttons and tabs', async () => {
    const { page, lines } = await play()
    expect(await textOf(page, 'status')).toBe('欢迎')
    expect(await pagesShown(page)).toEqual(['home', 'header'])
    expect(await page.$eval('#btn_send_outer', (el) => getComputedStyle(el).cursor)).toBe('pointer')

    await click(page, '#btn_send')
    expect(await textOf(page, 'status')).toBe('已发送')
    await click(page, '#btn_hide')
    expect(await textOf(page, 'status')).toBeNull()
    await click(page, '#btn_show')
    expect(await textOf(page, 'status')).toBe('已发送')

    await click(page, '#btn_dialog')
    expect(await pagesShown(page)).toEqual(['home', 'header', 'dialog'])
    expect(await page.$('#vx-mask')).not.toBeNull()
    await click(page, '#btn_close')
    expect(await pagesShown(page)).toEqual(['home', 'header'])
    expect(await page.$('#vx-mask')).toBeNull()

    await click(page, '#btn_detail')
    expect(await pagesShown(page)).toEqual(['detail', 'header'])
    await click(page, '#btn_back')
    await click(page, '#tabs .vxTabs_item:nth-child(2)')
    expect(await pagesShown(page)).toEqual(['detail', 'header'])
    await click(page, '#btn_back')
    expect(await pagesShown(page)).toEqual(['home', 'header'])
    expect(lines.filter((line) => /动作不存在|pageerror/.test(line))).toEqual([])
    await page.close()
  })

  it('hides the hint after its delay and blinks every 2500 ms', async () => {
    const { page } = await play()
    const blink = () => page.$('#blink_outer').then((el) => !!el)
    await page.clock.runFor(1498)
    expect(await textOf(page, 'hint')).toBe('1.5秒后消失')
    await settle(page)
    expect(await textOf(page, 'hint')).toBeNull()
    const states: boolean[] = []
    for (let i = 0; i < 3; i++) {
      await page.clock.runFor(2500)
      await settle(page)
      states.push(await blink())
    }
    expect(states).toEqual([false, true, false])
    await page.close()
  })

  it('runs nothing in edit mode: no launch, click or timer', async () => {
    const { page } = await play(false)
    await page.click('#btn_dialog')
    await page.clock.runFor(6000)
    await settle(page)
    expect(await textOf(page, 'status')).toBe('待命')
    expect(await textOf(page, 'hint')).toBe('1.5秒后消失')
    expect(await pagesShown(page)).toEqual(['home', 'header'])
    expect(await page.$eval('#btn_send_outer', (el) => getComputedStyle(el).cursor)).toBe('auto')
    await page.close()
  })
})

describe('single actions in Chromium', () => {
  const post = (page: Page, data: unknown) =>
    page.evaluate((data) => {
      const { app, runtime } = window as any
      runtime.eventBus.execute(data, 'test', app.id)
    }, data)

  it('types 12345 one character per 100 ms', async () => {
    const { page } = await play()
    await post(page, { action: 'move', target: 'status', value: 12345 })
    const seen: unknown[] = []
    for (let i = 0; i < 6; i++) {
      await page.clock.runFor(100)
      await page.evaluate(() => (window as any).Vue.nextTick())
      seen.push(await textOf(page, 'status'))
    }
    expect(seen).toEqual(['1', '12', '123', '1234', '12345', '12345'])
    await page.close()
  })

  it('navigates the page itself with "a" and opens a new one with an empty value', async () => {
    const { page } = await play()
    const target = `${dev.url}/e2e/fixtures/blank.html?opened=1`
    const [opened] = await Promise.all([
      page.context().waitForEvent('page'),
      post(page, { action: 'href', target, value: '' }),
    ])
    await opened.waitForLoadState()
    expect(opened.url()).toBe(target)
    expect(await opened.evaluate(() => window.opener)).toBeNull()
    await opened.close()
    await page.clock.runFor(20)
    await Promise.all([page.waitForURL(target), post(page, { action: 'href', target, value: 'a' })])
    expect(page.url()).toBe(target)
    await page.close()
  })
})
