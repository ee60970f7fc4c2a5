import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser, Page } from 'playwright-core'
import { collectConsole, launchChromium, startDevServer, type DevServer } from './support'
import { startEchoServer, type EchoServer } from '../runtime/request/echo-server'

let dev: DevServer
let browser: Browser
let api: EchoServer

beforeAll(async () => {
  ;[dev, browser, api] = await Promise.all([startDevServer(), launchChromium(), startEchoServer()])
  // Every poll of an address answers the next values: 10, 20, 30… and levels 1, 2, 3…
  api.data = (count, url) =>
    url.startsWith('/level')
      ? count
      : {
          list: [
            { d: '01', v: count * 10 },
            { d: '02', v: count * 10 + 5 },
          ],
        }
})

afterAll(async () => {
  await browser?.close()
  await dev?.close()
  await api?.close()
})

/** The demo document, bound to the local endpoint, played with the built-in components. */
async function play(): Promise<{ page: Page; lines: string[] }> {
  const page = await browser.newPage()
  const lines = collectConsole(page)
  await page.goto(`${dev.url}/e2e/fixtures/blank.html`)
  await page.addScriptTag({
    type: 'module',
    content: `
      import * as runtime from '/runtime/index.ts'
      import { getInstanceByDom } from '/runtime/components/echart/echarts.ts'
      window.runtime = runtime
      window.getInstanceByDom = getInstanceByDom`,
  })
  await page.waitForFunction(() => 'getInstanceByDom' in window)
  await page.evaluate(async (host) => {
    const w = window as any
    const holder = document.createElement('div')
    holder.id = 'screen'
    holder.style.cssText = 'position:relative;width:800px;height:600px'
    document.body.append(holder)
    const doc = await (await fetch('/e2e/fixtures/data-demo.json')).json()
    doc.network.host = host
    const app = w.runtime.createScreen({
      dom: '#screen',
      scale: false,
      plugins: w.runtime.builtinPlugin,
    })
    await app.initData(doc)
    app.display()
    w.app = app
  }, api.url)
  return { page, lines }
}

const textOf = (page: Page, id: string) =>
  page.evaluate((id) => document.querySelector(`.textContent[id="${id}"]`)?.textContent ?? null, id)

const listRows = (page: Page) =>
  page.$$eval('[id="sprite_list000000"] .vxList_row', (rows) =>
    rows.map((row) => [...row.children].map((cell) => cell.textContent)),
  )

const chartSource = (page: Page) =>
  page.evaluate(() => {
    const box = document.querySelector('.echarts[id="sprite_chart00000"]')
    const option = (window as any).getInstanceByDom(box)?.getOption()
    return option?.dataset?.[0]?.source ?? null
  })

describe('remote data in Chromium', () => {
  it('shows live, polled, extracted values in text, list and chart, and runs a trigger', async () => {
    const { page, lines } = await play()

    // First answers: the path binding, the table in the list and the chart.
    await page.waitForFunction(
      () => document.querySelector('.textContent[id="sprite_text000000"]')?.textContent === '10',
    )
    expect((await listRows(page)).slice(-2)).toEqual([
      ['01', '10'],
      ['02', '15'],
    ])
    await expect
      .poll(() => chartSource(page))
      .toEqual([
        ['日期', '值'],
        ['01', 10],
        ['02', 15],
      ])
    expect(await textOf(page, 'sprite_alarm00000')).toBeNull()

    // One second later every view follows the next poll, and the level reaching 2 shows the alarm.
    await page.waitForFunction(
      () => document.querySelector('.textContent[id="sprite_text000000"]')?.textContent === '20',
      null,
      { timeout: 5000 },
    )
    await expect.poll(() => listRows(page).then((rows) => rows.at(-1))).toEqual(['02', '25'])
    await expect.poll(() => chartSource(page).then((rows) => rows?.[2])).toEqual(['02', 25])
    await expect.poll(() => textOf(page, 'sprite_alarm00000'), { timeout: 5000 }).toBe('告警')

    // The table and the raw source share one request per poll; headers resolve references.
    const shared = await page.evaluate(() => {
      const { rData } = (window as any).app.data
      return (
        rData.getRemote('RD_table00000').requestObject ===
        rData.getRemote('RD_raw0000000').requestObject
      )
    })
    expect(shared).toBe(true)
    const polls = api.seen.filter((seen) => seen.url.startsWith('/data'))
    const levels = api.seen.filter((seen) => seen.url.startsWith('/level'))
    expect(polls.length).toBeLessThanOrEqual(levels.length + 1)
    expect(polls[0].headers['x-who']).toBe('demo')

    // Saving keeps the sources and the trigger, without the address item.
    const saved = await page.evaluate(() => (window as any).app.getData())
    expect(saved.remote.map((r: { id: string }) => r.id)).toEqual([
      'RD_table00000',
      'RD_raw0000000',
      'RD_level00000',
    ])
    expect(saved.globalData.map((g: { id: string }) => g.id)).not.toContain('GD_query')
    expect(saved.globalData.at(-1).trigger).toMatchObject({
      operator: '>=',
      action: 'AC_show000000',
    })

    expect(lines.filter((line) => line.startsWith('pageerror'))).toEqual([])
    await page.evaluate(() => (window as any).app.destroy(true))
    await page.close()
  })
})
