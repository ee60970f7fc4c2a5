// Exported packages played by zvplay.js from a plain static server in Chromium.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import type { Browser, Page } from 'playwright-core'
import { collectConsole, launchChromium, startStaticServer, type StaticServer } from './support'
import { pageFromTemplate, REPO, requireBuilt, writePackage } from './player-package'

const FIXTURES = join(REPO, 'e2e/fixtures')
const DEMOS = readdirSync(FIXTURES).filter((name) => name.endsWith('.json'))
const readDemo = (name: string) => JSON.parse(readFileSync(join(FIXTURES, name), 'utf8'))

let work: string
let server: StaticServer
let browser: Browser

beforeAll(async () => {
  requireBuilt()
  work = mkdtempSync(join(tmpdir(), 'paxelon-player-'))
  ;[server, browser] = await Promise.all([startStaticServer(work), launchChromium()])
})

afterAll(async () => {
  await browser?.close()
  await server?.close()
  if (work) rmSync(work, { recursive: true, force: true })
})

async function open(folder: string): Promise<{ page: Page; lines: string[] }> {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } })
  const lines = collectConsole(page)
  await page.goto(`${server.url}/${folder}/index.html`)
  return { page, lines }
}

/** Waits until every player box has either played or failed. */
async function settled(page: Page): Promise<void> {
  await page.waitForFunction(() =>
    [...document.querySelectorAll('.appPlay')].every(
      (box) => box.querySelector('.zvError') || box.querySelector('.zvStage > *'),
    ),
  )
}

const pageErrors = (lines: string[]) => lines.filter((line) => line.startsWith('pageerror'))

describe('player package', () => {
  it.each(DEMOS)('plays %s enciphered by the CLI', async (name) => {
    const doc = readDemo(name)
    writePackage(join(work, name), doc)
    const { page, lines } = await open(name)
    await settled(page)
    const state = await page.evaluate(() => ({
      title: document.title,
      pageLoading: !!document.getElementById('pageLoading'),
      spinners: document.querySelectorAll('.appPlay .zvLoading').length,
      failure: document.querySelector('.zvError')?.textContent ?? null,
      sprites: document.querySelectorAll('.zvStage .element_sprite').length,
    }))
    expect(state).toMatchObject({
      title: doc.title,
      pageLoading: false,
      spinners: 0,
      failure: null,
    })
    expect(state.sprites).toBeGreaterThan(0)
    expect(lines).toContain('%czvplay:0.2.32 color:#0aa100')
    expect(lines).toContain('%c灿display color:#0aa100')
    expect(pageErrors(lines)).toEqual([])
    await page.close()
  })

  it('plays two projects side by side, each scaled to its own box', async () => {
    const wide = { id: 'A_wide000001', title: '宽', width: 1600, height: 400, modules: [] }
    const tall = { id: 'A_tall000001', title: '高', width: 400, height: 800, modules: [] }
    const dir = join(work, 'two')
    writePackage(dir, wide)
    writePackage(dir, tall)
    const html = pageFromTemplate('两个', 'assets/A_wide000001.ymz').replace(
      '<div class="zvPlay" data-data="assets/A_wide000001.ymz"></div>',
      '<div class="zvPlay" style="width:50%" data-data="assets/A_wide000001.ymz"></div>' +
        '<div class="zvPlay" style="width:50%;left:50%" data-data="assets/A_tall000001.ymz"></div>',
    )
    writeFileSync(join(dir, 'index.html'), html)
    const { page, lines } = await open('two')
    await settled(page)
    const boxes = await page.evaluate(() =>
      [...document.querySelectorAll('body > .zvPlay')].map((box) => {
        const outer = box.getBoundingClientRect()
        const stage = box.querySelector('.zvStage > *')!.getBoundingClientRect()
        return { outer: outer.toJSON(), stage: stage.toJSON() }
      }),
    )
    expect(boxes).toHaveLength(2)
    const designs = [wide, tall]
    boxes.forEach(({ outer, stage }, i) => {
      const scale = Math.min(outer.width / designs[i].width, outer.height / designs[i].height)
      expect(stage.width).toBeCloseTo(designs[i].width * scale, 0)
      expect(stage.height).toBeCloseTo(designs[i].height * scale, 0)
      // Inside its own box, centred on the axis with room to spare.
      expect(stage.left).toBeGreaterThanOrEqual(outer.left - 0.5)
      expect(stage.right).toBeLessThanOrEqual(outer.right + 0.5)
      expect(stage.top).toBeGreaterThanOrEqual(outer.top - 0.5)
      expect(stage.bottom).toBeLessThanOrEqual(outer.bottom + 0.5)
    })
    expect(boxes[0].outer.left).toBe(0)
    expect(boxes[1].outer.left).toBe(640)
    expect(pageErrors(lines)).toEqual([])
    await page.close()
  })

  it('leaves a box with an empty data-data empty and still removes the page spinner', async () => {
    const dir = join(work, 'empty')
    writePackage(dir, { id: 'A_unused0001', modules: [] })
    writeFileSync(join(dir, 'index.html'), pageFromTemplate('空', ''))
    const { page, lines } = await open('empty')
    await page.waitForFunction(() => !document.getElementById('pageLoading'))
    await page.waitForLoadState('load')
    expect(await page.locator('.zvPlay').evaluate((box) => box.innerHTML)).toBe('')
    expect(lines).toContain('%czvplay:0.2.32 color:#0aa100')
    await page.close()
  })
})

describe('player failures', () => {
  const plugin = join(REPO, 'e2e/fixtures/runtime/badge-plugin.js')
  const badgeDoc = (url: string) => ({
    id: 'A_badge00001',
    title: '插件',
    plugins: [{ id: 'PD_0000000001', name: 'BadgePlugin', url }],
    modules: [{ id: 'p1', components: [{ id: 'sprite_badge00001', name: 'vx-badge', mid: 'p1' }] }],
  })

  it('plays a plugin script shipped beside the page', async () => {
    writePackage(join(work, 'plugin-ok'), badgeDoc('assets/badge-plugin.js'), {
      assets: { 'badge-plugin.js': plugin },
    })
    const { page, lines } = await open('plugin-ok')
    await settled(page)
    expect(await page.locator('.zvStage .badge').count()).toBe(1)
    expect(pageErrors(lines)).toEqual([])
    await page.close()
  })

  it.each([
    {
      case: 'project file deleted',
      folder: 'deleted',
      write: (dir: string) => {
        const file = writePackage(dir, { id: 'A_deleted001', modules: [] })
        rmSync(join(dir, file))
      },
      text: '找不到数据文件地址 点击刷新页面',
    },
    {
      case: 'file of the wrong length',
      folder: 'short',
      write: (dir: string) => {
        const file = writePackage(dir, { id: 'A_short00001', modules: [] })
        writeFileSync(join(dir, file), 'not a project')
      },
      text: '项目文件无法解密：文件长度不是 16 的整数倍 点击刷新页面',
    },
    {
      case: 'enciphered text that is not a document',
      folder: 'notjson',
      write: (dir: string) => {
        writePackage(dir, { id: 'A_notjson001' }, { text: '这不是项目' })
      },
      text: '数据格式无效 点击刷新页面',
    },
    {
      case: 'plugin script missing',
      folder: 'plugin-missing',
      write: (dir: string) => {
        writePackage(dir, badgeDoc('assets/no-such-plugin.js'))
      },
      text: /^插件加载失败:.*assets\/no-such-plugin\.js 点击刷新页面$/,
    },
  ])('$case: shows the reason and " 点击刷新页面"', async ({ folder, write, text }) => {
    write(join(work, folder))
    const { page, lines } = await open(folder)
    await settled(page)
    const shown = await page.evaluate(() => ({
      text: document.querySelector('.appPlay')!.textContent,
      spinners: document.querySelectorAll('.zvLoading').length,
    }))
    expect(shown.text).toMatch(text)
    expect(shown.spinners).toBe(0)
    expect(pageErrors(lines)).toEqual([])
    await page.close()
  })

  it('reloads the page when the reload text is clicked', async () => {
    const { page } = await open('deleted')
    await settled(page)
    await page.evaluate(() => ((window as any).beforeReload = true))
    await Promise.all([page.waitForEvent('load'), page.click('.zvReload')])
    expect(await page.evaluate(() => (window as any).beforeReload)).toBeUndefined()
    await settled(page)
    expect(await page.locator('.appPlay').textContent()).toBe('找不到数据文件地址 点击刷新页面')
    await page.close()
  })

  it('shows the server status text for other failures', async () => {
    writePackage(join(work, 'status'), { id: 'A_status0001', modules: [] })
    const page = await browser.newPage()
    await page.route('**/*.ymz', (route) => route.fulfill({ status: 503, body: '' }))
    await page.goto(`${server.url}/status/index.html`)
    await settled(page)
    expect(await page.locator('.appPlay').textContent()).toBe('Service Unavailable 点击刷新页面')
    await page.close()
  })
})
