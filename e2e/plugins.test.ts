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
    startStaticServer(resolve(import.meta.dirname, 'fixtures/plugins')),
    launchChromium(),
  ])
})

afterAll(async () => {
  await browser?.close()
  await Promise.all([dev?.close(), files?.close()])
})

/** A fresh page (so a fresh per-page load cache) with the plugin module on `window.plugins`. */
async function openPage(): Promise<{ page: Page; lines: string[]; requests: string[] }> {
  const page = await browser.newPage()
  const lines = collectConsole(page)
  const requests: string[] = []
  page.on('request', (request) => requests.push(request.url()))
  await page.goto(`${dev.url}/e2e/fixtures/blank.html`)
  await page.addScriptTag({
    type: 'module',
    content: "import * as m from '/runtime/plugins/index.ts'; window.plugins = m",
  })
  await page.waitForFunction(() => 'plugins' in window)
  return { page, lines, requests }
}

describe('plugin loading in Chromium', () => {
  it('loads every kind of address in parallel and uses the globals', async () => {
    const { page, lines, requests } = await openPage()
    const base = files.url
    const outcome = await page.evaluate(async (base) => {
      const { PluginLoader } = (window as any).plugins
      const loader = new PluginLoader({ id: 'app-1' })
      const before = document.head.children.length
      const done = loader.useAsyncLoad([
        { url: `${base}/fn-plugin.js`, name: 'FnPlugin' },
        { url: `${base}/obj-plugin.js?v=2`, name: 'ObjPlugin' },
        { url: `${base}/inert-plugin.js`, name: 'InertPlugin' },
        { url: `module!${base}/module-plugin.js`, name: 'ModPlugin' },
        { url: `nomodule!${base}/never.js`, name: '' },
        { url: `${base}/style.css`, name: '' },
        { url: `${base}/pixel.png`, name: '' },
      ])
      // Every element is in the head before any of them has loaded.
      const startedAtOnce = document.head.children.length - before
      await done
      const mark = document.createElement('div')
      mark.className = 'fixture-plugin-mark'
      document.body.append(mark)
      return {
        startedAtOnce,
        calls: (window as any).pluginCalls.slice().sort(),
        width: getComputedStyle(mark).width,
      }
    }, base)
    expect(outcome).toEqual({
      startedAtOnce: 6,
      calls: [
        ['FnPlugin', 'app-1', 'function'],
        ['ModPlugin', 'app-1', true],
        ['ObjPlugin', 'app-1', 'function'],
      ],
      width: '37px',
    })
    expect(requests).toContain(`${base}/obj-plugin.js?v=2`)
    expect(requests.some((url) => url.includes('never.js'))).toBe(false)
    expect(lines.filter((line) => line.includes('插件'))).toEqual([])
    await page.close()
  })

  it('rejects with the address that does not exist', async () => {
    const { page } = await openPage()
    const base = files.url
    const rejection = await page.evaluate(async (base) => {
      const { PluginLoader } = (window as any).plugins
      const loader = new PluginLoader({ id: 'app-2' })
      try {
        await loader.useAsyncLoad([
          { url: `${base}/fn-plugin.js`, name: 'FnPlugin' },
          { url: `${base}/does-not-exist.js`, name: 'Missing' },
        ])
        return 'resolved'
      } catch (failed) {
        return { isList: Array.isArray(failed), failed }
      }
    }, base)
    expect(rejection).toEqual({ isList: true, failed: [`${base}/does-not-exist.js`] })
    await page.close()
  })

  it('fetches an address requested twice only once', async () => {
    const { page, requests } = await openPage()
    const url = `${files.url}/count-plugin.js`
    const counts = await page.evaluate(async (url) => {
      const { PluginLoader } = (window as any).plugins
      const loader = new PluginLoader({ id: 'app-3' })
      const record = { url, name: 'CountPlugin' }
      await Promise.all([loader.useAsync(record), loader.useAsync(record)])
      await loader.useAsync(record)
      return {
        scripts: document.querySelectorAll(`script[src="${url}"]`).length,
        runs: (window as any).countScriptRuns,
        uses: (window as any).countUses,
      }
    }, url)
    expect(counts).toEqual({ scripts: 1, runs: 1, uses: 3 })
    expect(requests.filter((request) => request === url)).toHaveLength(1)
    await page.close()
  })
})
