import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { resolve } from 'node:path'
import type { Browser, Page } from 'playwright-core'
import {
  collectConsole,
  launchChromium,
  startDevServer,
  startStaticServer,
  type DevServer,
  type StaticServer,
} from './support'

let dev: DevServer
let files: StaticServer
let browser: Browser

beforeAll(async () => {
  ;[dev, files, browser] = await Promise.all([
    startDevServer(),
    startStaticServer(resolve(import.meta.dirname, 'fixtures/runtime')),
    launchChromium(),
  ])
})

afterAll(async () => {
  await browser?.close()
  await Promise.all([dev?.close(), files?.close()])
})

async function openRuntime(): Promise<{ page: Page; lines: string[] }> {
  const page = await browser.newPage()
  const lines = collectConsole(page)
  await page.goto(`${dev.url}/e2e/fixtures/blank.html`)
  await page.addScriptTag({
    type: 'module',
    content: "import * as r from '/runtime/index.ts'; window.runtime = r",
  })
  await page.waitForFunction(() => 'runtime' in window)
  return { page, lines }
}

describe('loading a document with plugin scripts in Chromium', () => {
  it('loads the scripts before the document and publishes Vue for them', async () => {
    const { page, lines } = await openRuntime()
    const result = await page.evaluate(async (base) => {
      const { createScreen } = (window as any).runtime
      const holder = document.createElement('div')
      holder.id = 'screen'
      document.body.append(holder)
      const app = createScreen({ dom: '#screen', scale: false })
      await app.initData({
        id: 'A_plugged0001',
        plugins: [{ id: 'PD_0000000001', name: 'BadgePlugin', url: `${base}/badge-plugin.js` }],
        modules: [{ id: 'p1', components: [{ name: 'vx-badge', mid: 'p1' }] }],
      })
      const sprite = app.data.mData.getSpriteList('p1')[0]
      return {
        installed: Object.keys(app.component.iComponentsInfo),
        width: sprite.width,
        plugins: app.getData().plugins.map((p: any) => p.name),
        display: app.display(),
      }
    }, files.url)
    expect(result).toEqual({
      installed: ['vx-badge'],
      width: 120,
      plugins: ['BadgePlugin'],
      display: true,
    })
    expect(lines).toContain('%czv-runtime:2.2.1 color:#0aa100')
    expect(lines).toContain('%c灿display color:#0aa100')
    await page.close()
  })

  it('rejects the document when one script is missing, naming its address', async () => {
    const { page } = await openRuntime()
    const missing = `${files.url}/no-such-plugin.js`
    const outcome = await page.evaluate(
      async ([base, missing]) => {
        const { createScreen } = (window as any).runtime
        const app = createScreen({ scale: false })
        try {
          await app.initData({
            plugins: [
              { name: 'BadgePlugin', url: `${base}/badge-plugin.js` },
              { name: 'Nothing', url: missing },
            ],
            modules: [{ id: 'p1', components: [] }],
          })
          return { rejected: false, pages: 0, message: '' }
        } catch (err: any) {
          return {
            rejected: true,
            message: String(err.message),
            pages: app.data.mData.getModuleList().length,
          }
        }
      },
      [files.url, missing],
    )
    expect(outcome.rejected).toBe(true)
    expect(outcome.message).toContain(missing)
    expect(outcome.pages).toBe(0)
    await page.close()
  })
})
