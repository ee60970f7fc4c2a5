// zvjs.js, the player for other pages: starts at window load, fetches only
// absolute http addresses, as a project file or as JSON by the content type.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import type { Browser } from 'playwright-core'
import { collectConsole, launchChromium, startStaticServer, type StaticServer } from './support'
import { encipher, REPO, requireBuilt } from './player-package'

let work: string
let server: StaticServer
let browser: Browser

beforeAll(async () => {
  requireBuilt()
  work = mkdtempSync(join(tmpdir(), 'paxelon-embed-'))
  ;[server, browser] = await Promise.all([startStaticServer(work), launchChromium()])
})

afterAll(async () => {
  await browser?.close()
  await server?.close()
  if (work) rmSync(work, { recursive: true, force: true })
})

describe('embeddable player', () => {
  it('plays JSON and project files from http addresses and refuses the rest', async () => {
    const dir = join(work, 'site')
    mkdirSync(dir, { recursive: true })
    for (const name of ['zvjs.js', 'style.css']) {
      copyFileSync(join(REPO, 'dist/assets', name), join(dir, name))
    }
    const demo = readFileSync(join(REPO, 'e2e/fixtures/demo-grid.json'), 'utf8')
    writeFileSync(join(dir, 'doc.json'), demo)
    encipher(demo, join(dir, 'doc.ymz'))
    const boxes = {
      json: `${server.url}/site/doc.json`,
      file: `${server.url}/site/doc.ymz`,
      relative: 'doc.ymz',
      missing: `${server.url}/site/gone.ymz`,
    }
    const markup = Object.entries(boxes)
      .map(([id, src]) => `<div id="${id}" class="zvPlay" data-data="${src}"></div>`)
      .join('')
    writeFileSync(
      join(dir, 'index.html'),
      '<!doctype html><html><head><meta charset="utf-8"><link rel="stylesheet" href="style.css">' +
        '<style>.zvPlay{width:400px!important;height:300px!important}</style></head><body>' +
        `${markup}<div id="pageLoading"></div><script src="zvjs.js"></script></body></html>`,
    )

    const page = await browser.newPage()
    const lines = collectConsole(page)
    await page.goto(`${server.url}/site/index.html`)
    await page.waitForFunction(
      (ids) =>
        ids.every((id) => {
          const box = document.getElementById(id)!
          return box.querySelector('.zvError') || box.querySelector('.zvStage > *')
        }),
      Object.keys(boxes),
    )
    const shown = await page.evaluate(() =>
      Object.fromEntries(
        [...document.querySelectorAll('body > .zvPlay')].map((box) => [
          box.id,
          box.querySelector('.zvError')?.textContent ??
            box.querySelectorAll('.element_sprite').length,
        ]),
      ),
    )
    const sprites = JSON.parse(demo).modules[0].components.length
    expect(shown).toEqual({
      json: sprites,
      file: sprites,
      relative: '没有数据 点击刷新页面',
      missing: '找不到数据文件地址 点击刷新页面',
    })
    expect(await page.locator('#pageLoading').count()).toBe(0)
    expect(lines).toContain('%czv-js:0.2.10 color:#0aa100')
    expect(lines.filter((line) => line.startsWith('pageerror'))).toEqual([])
    await page.close()
  })
})
