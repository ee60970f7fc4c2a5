// A project file written by the native CLI deciphers in a real Chromium page
// through the runtime's wasm module, and enciphering it again in the page
// gives the CLI's bytes exactly: native and wasm builds agree.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { execFileSync } from 'node:child_process'
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join, resolve } from 'node:path'
import type { Browser } from 'playwright-core'
import { collectConsole, launchChromium, startDevServer, type DevServer } from './support'

const CLI = resolve(import.meta.dirname, '../build/bin/paxelon-cli')

let dev: DevServer
let browser: Browser
let work: string

beforeAll(async () => {
  if (!existsSync(CLI)) throw new Error(`${CLI} is missing: run \`make build-native\` first`)
  work = mkdtempSync(join(tmpdir(), 'paxelon-cipher-'))
  ;[dev, browser] = await Promise.all([startDevServer(), launchChromium()])
})

afterAll(async () => {
  await browser?.close()
  await dev?.close()
  if (work) rmSync(work, { recursive: true, force: true })
})

describe('project cipher in Chromium', () => {
  it('deciphers a file made by paxelon-cli and re-enciphers it to the same bytes', async () => {
    // Several pieces, with "灿" straddling the first 480-byte boundary.
    const prefix = '{"id":"A_0123456789","pad":"'
    const document = {
      id: 'A_0123456789',
      pad: 'p'.repeat(479 - (prefix + '","title":"').length),
      title: '灿烂的销售大屏',
      modules: [{ id: 'default', title: '首页', ratio: 1.5, items: [1, 2, 3] }],
      note: '数据可视化'.repeat(200),
    }
    const text = JSON.stringify(document)
    expect(Buffer.byteLength(text.slice(0, text.indexOf('灿')))).toBe(479)
    writeFileSync(join(work, 'doc.json'), text)
    execFileSync(CLI, ['encrypt', join(work, 'doc.json'), '-o', join(work, 'doc.ymz')])
    const file = readFileSync(join(work, 'doc.ymz'))
    expect(file.length).toBeGreaterThan(3 * 496)

    const page = await browser.newPage()
    const lines = collectConsole(page)
    await page.goto(`${dev.url}/e2e/fixtures/blank.html`)
    await page.addScriptTag({
      type: 'module',
      content: "import * as m from '/runtime/cipher/index.ts'; window.cipher = m",
    })
    await page.waitForFunction(() => 'cipher' in window)
    const outcome = await page.evaluate(async (bytes) => {
      const { decrypt, encrypt } = (window as any).cipher
      const parsed = await decrypt(new Blob([new Uint8Array(bytes)]))
      const again = new Uint8Array(await (await encrypt(parsed)).arrayBuffer())
      const wrongLength = await decrypt(new Blob([new Uint8Array(bytes.slice(0, 17))])).catch(
        (e: Error) => e.message,
      )
      return { parsed, again: Array.from(again), wrongLength }
    }, Array.from(file))
    await page.close()

    expect(outcome.parsed).toEqual(document)
    expect(Buffer.from(outcome.again).equals(file)).toBe(true)
    expect(outcome.wrongLength).toMatch(/^项目文件无法解密：/)
    expect(lines.filter((line) => line.startsWith('pageerror'))).toEqual([])
  })
})
