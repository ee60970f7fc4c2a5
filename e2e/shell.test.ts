// The built designer in Chromium: routing in the browser and inside the
// desktop host (bridge global present), the command registry's console
// texts, the sign-in expiry and the theme class.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { spawn, spawnSync, type ChildProcess } from 'node:child_process'
import { existsSync } from 'node:fs'
import { resolve } from 'node:path'
import { preview, type PreviewServer } from 'vite'
import type { Browser, BrowserContext, Page } from 'playwright-core'
import { collectConsole, launchChromium, REPO_ROOT } from './support'

const CLI = resolve(REPO_ROOT, 'build/bin/paxelon-cli')
const T0 = Date.parse('2026-03-02T08:00:00Z')

interface Served {
  url: string
  close(): Promise<void>
}

// The designer as it ships: `paxelon-cli serve` over the compiled-in assets
// when the CLI has it, otherwise a static preview of dist/ with the same
// start-page fallback.
async function serveCli(): Promise<Served> {
  const child: ChildProcess = spawn(CLI, ['serve', '--port', '0'], { stdio: 'pipe' })
  const url = await new Promise<string>((done, fail) => {
    let seen = ''
    const look = (chunk: Buffer) => {
      seen += chunk.toString()
      const found = /http:\/\/[\w.[\]:-]+:\d+/.exec(seen)
      if (found) done(found[0])
    }
    child.stdout?.on('data', look)
    child.stderr?.on('data', look)
    child.on('exit', (code) => fail(new Error(`paxelon-cli serve exited (${code}): ${seen}`)))
  })
  return {
    url,
    close: async () => {
      child.kill()
    },
  }
}

async function servePreview(): Promise<Served> {
  if (!existsSync(resolve(REPO_ROOT, 'dist/index.html'))) {
    const built = spawnSync('npx', ['vite', 'build'], { cwd: REPO_ROOT, stdio: 'inherit' })
    if (built.status !== 0) throw new Error('front-end build failed')
  }
  const server: PreviewServer = await preview({
    root: REPO_ROOT,
    configFile: false,
    logLevel: 'error',
    build: { outDir: 'dist' },
    preview: { host: '127.0.0.1', port: 0, strictPort: false },
  })
  const url = server.resolvedUrls?.local[0]
  if (!url) throw new Error('preview server has no address')
  return { url: url.replace(/\/$/, ''), close: () => server.close() }
}

function cliServes(): boolean {
  return existsSync(CLI) && spawnSync(CLI, ['serve', '--help']).status === 0
}

let served: Served
let browser: Browser
const contexts: BrowserContext[] = []

beforeAll(async () => {
  ;[served, browser] = await Promise.all([
    cliServes() ? serveCli() : servePreview(),
    launchChromium(),
  ])
})

afterAll(async () => {
  await browser?.close()
  await served?.close()
})

interface Opened {
  page: Page
  lines: string[]
  requests: string[]
}

/** A fresh profile (empty storage) on a path of the designer; `bridge` injects the host's global. */
async function open(path: string, { bridge = false } = {}): Promise<Opened> {
  const context = await browser.newContext()
  contexts.push(context)
  const page = await context.newPage()
  const lines = collectConsole(page)
  const requests: string[] = []
  page.on('request', (request) => requests.push(request.url()))
  if (bridge) {
    await page.addInitScript(() => {
      ;(window as any).__paxelon = { invoke: () => Promise.reject(new Error('not in this test')) }
    })
  }
  await page.goto(served.url + path)
  await page.waitForFunction(
    () => !!(window as any).A?.app && !!document.getElementById('appcontent'),
  )
  return { page, lines, requests }
}

const routeOf = (page: Page) =>
  page.evaluate(() => {
    const route = (window as any).A.Pages.route
    return {
      name: route.name,
      params: { ...route.params },
      location: location.pathname + location.hash,
    }
  })

afterAll(async () => {
  await Promise.all(contexts.map((context) => context.close()))
})

describe('start page and history routes in a browser', () => {
  it('replaces the placeholder, routes by path and loads nothing from elsewhere', async () => {
    const { page, lines, requests } = await open('/projects')
    expect(await page.title()).toBe('Paxelon Paxelon可视化')
    expect(await page.getAttribute('link[rel="icon"]', 'href')).toBe('/favicon.ico')
    expect(await page.locator('.appLoading').count()).toBe(0)
    expect(await routeOf(page)).toMatchObject({ name: 'projects', location: '/projects' })
    expect(await page.evaluate(() => (window as any).A.native.is)).toBe(false)

    await page.evaluate(() => (window as any).A.Pages.push('/material'))
    await page.waitForURL('**/material')
    await page.evaluate(() => (window as any).A.Pages.go('studio'))
    await page.waitForURL('**/studio')
    await page.evaluate(() => (window as any).A.Pages.go('desk'))
    await page.waitForURL(served.url + '/')
    await page.goBack()
    await page.waitForURL('**/studio')
    expect((await routeOf(page)).name).toBe('studio')

    const origin = new URL(served.url).origin
    expect(requests.filter((address) => new URL(address).origin !== origin)).toEqual([])
    expect(lines.filter((line) => line.startsWith('pageerror'))).toEqual([])
  })

  it('opens a studio path with its project id', async () => {
    const { page } = await open('/studio/A_0123456789')
    expect(await routeOf(page)).toMatchObject({
      name: 'studio',
      params: { id: 'A_0123456789' },
      location: '/studio/A_0123456789',
    })
  })
})

describe('inside the desktop host (bridge global present)', () => {
  it('routes by the part after "#"', async () => {
    const { page } = await open('/#/templates', { bridge: true })
    expect(await page.evaluate(() => (window as any).A.native.is)).toBe(true)
    expect(await routeOf(page)).toMatchObject({ name: 'templates', location: '/#/templates' })
    await page.evaluate(() => (window as any).A.Pages.push('/studio/A_0123456789'))
    await page.waitForURL('**/#/studio/A_0123456789')
    expect((await routeOf(page)).params).toEqual({ id: 'A_0123456789' })
  })

  it('starts on the desk when loaded at a studio path without a hash', async () => {
    const { page } = await open('/studio/A_0123456789', { bridge: true })
    expect((await routeOf(page)).name).toBe('desk')
  })

  it('shows opened addresses in the in-window overlay until it is closed', async () => {
    const { page } = await open('/', { bridge: true })
    await page.evaluate(() => (window as any).A.cmd.execute('openwindow', '/favicon.ico'))
    const overlay = page.locator('.preview iframe.iframe')
    await overlay.waitFor()
    expect(await overlay.getAttribute('src')).toBe('/favicon.ico')
    await page.locator('.preview .closeBtn').click()
    await overlay.waitFor({ state: 'detached' })
  })
})

describe('commands', () => {
  it('logs an unknown command and keeps the first of a duplicate', async () => {
    const { page, lines } = await open('/')
    await page.evaluate(() => {
      const { cmd } = (window as any).A
      cmd.execute('save-data', {})
      cmd.add('message', () => {
        throw new Error('the second registration must not run')
      })
      cmd.execute('message', '保存成功', 'success')
    })
    expect(lines).toContain('当前命令[ save-data ]无效')
    expect(lines).toContain('message 命令已存在')
    // The first "message" command reaches the toast through the shell bus.
    await page.locator('.n-message', { hasText: '保存成功' }).waitFor()
    expect(lines.filter((line) => line.startsWith('pageerror'))).toEqual([])
  })
})

describe('sign-in expiry', () => {
  it.each([
    { gap: 3599, by: 'navigation', signedIn: true },
    { gap: 3601, by: 'navigation', signedIn: false },
    { gap: 3601, by: 'restart', signedIn: false },
  ])('$by $gap s after the last navigation: signed in $signedIn', async ({ gap, by, signedIn }) => {
    const context = await browser.newContext()
    contexts.push(context)
    const page = await context.newPage()
    await page.clock.setFixedTime(T0)
    await page.goto(served.url + '/projects')
    await page.waitForFunction(() => !!(window as any).A?.app)
    await page.waitForFunction((t0) => localStorage.getItem('zve_pageBeginTime') === String(t0), T0)
    await page.evaluate(() => localStorage.setItem('zve_Authorization', 'bearer abc'))

    const later = T0 + gap * 1000
    await page.clock.setFixedTime(later)
    if (by === 'restart') {
      await page.reload()
      await page.waitForFunction(() => !!(window as any).A?.app)
    } else {
      await page.evaluate(() => (window as any).A.Pages.push('/material'))
      await page.waitForURL('**/material')
    }
    const stored = await page.evaluate(() => ({
      token: localStorage.getItem('zve_Authorization'),
      begin: localStorage.getItem('zve_pageBeginTime'),
    }))
    expect(stored).toEqual(
      signedIn ? { token: 'bearer abc', begin: String(later) } : { token: null, begin: null },
    )
  })
})

describe('theme and page behaviour', () => {
  it('puts the class "light" on the body only for the light theme', async () => {
    const { page } = await open('/')
    const bodyClass = () => page.evaluate(() => document.body.className)
    expect(await bodyClass()).toBe('')
    for (const [theme, expected] of [
      ['light', 'light'],
      ['blue', ''],
      ['light', 'light'],
      ['dark', ''],
    ]) {
      await page.evaluate((value) => ((window as any).A.myTheme.value = value), theme)
      await page.waitForFunction((want) => document.body.className === want, expected)
    }
  })

  it('keeps the browser context menu away', async () => {
    const { page } = await open('/')
    const prevented = await page.evaluate(() => {
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true })
      document.getElementById('appcontent')!.dispatchEvent(menu)
      return menu.defaultPrevented
    })
    expect(prevented).toBe(true)
  })
})
