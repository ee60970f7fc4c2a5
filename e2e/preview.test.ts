// The preview page served by paxelon-cli, reading projects and templates
// from the page's own IndexedDB.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import { spawn, type ChildProcess } from 'node:child_process'
import { mkdtempSync, readFileSync, rmSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import type { Browser, BrowserContext, Page } from 'playwright-core'
import { collectConsole, launchChromium, startStaticServer, type StaticServer } from './support'
import { CLI, encipher, REPO, requireBuilt } from './player-package'

const demo = (name: string) => readFileSync(join(REPO, 'e2e/fixtures', name), 'utf8')
const PROJECT = JSON.parse(demo('demo-grid.json'))
const TEMPLATE = JSON.parse(demo('demo-layers.json'))
const REMOTE = JSON.parse(demo('demo-components.json'))

let serve: ChildProcess
let origin: string
let files: StaticServer
let browser: Browser
// One context for every page: they share the origin's IndexedDB and local storage.
let context: BrowserContext
let work: string

/** paxelon-cli serve on a free port; resolves with the address it prints. */
function startServe(): Promise<{ child: ChildProcess; url: string }> {
  const child = spawn(CLI, ['serve', '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] })
  return new Promise((resolve, reject) => {
    let out = ''
    child.stdout!.on('data', (chunk) => {
      out += chunk
      const url = /https?:\/\/\S+/.exec(out)?.[0]
      if (url) resolve({ child, url: url.replace(/\/$/, '') })
    })
    child.on('exit', (code) => reject(new Error(`paxelon-cli serve exited with ${code}`)))
  })
}

beforeAll(async () => {
  requireBuilt()
  work = mkdtempSync(join(tmpdir(), 'paxelon-preview-'))
  encipher(JSON.stringify(REMOTE), join(work, 'remote.ymz'))
  let served: { child: ChildProcess; url: string }
  ;[served, files, browser] = await Promise.all([
    startServe(),
    startStaticServer(work),
    launchChromium(),
  ])
  serve = served.child
  origin = served.url
  context = await browser.newContext({ viewport: { width: 1280, height: 720 } })

  // The page creates the database; the records go in through IndexedDB itself.
  const page = await context.newPage()
  await page.goto(`${origin}/preview/index.html`)
  await page.waitForSelector('.previewError')
  const projectFile = [...readFileSync(encipherTo('project.ymz', PROJECT))]
  await page.evaluate(
    async ({ projectFile, template, remote }) => {
      const db = await new Promise<IDBDatabase>((done, fail) => {
        const request = indexedDB.open('datasource')
        request.onsuccess = () => done(request.result)
        request.onerror = () => fail(request.error)
      })
      const tx = db.transaction(['project', 'templates'], 'readwrite')
      const file = new Blob([new Uint8Array(projectFile)], { type: 'application/octet-stream' })
      tx.objectStore('project').add({
        uid: 'private',
        pid: 'A_gridDemo01',
        title: '项目',
        data: file,
      })
      tx.objectStore('project').add({ uid: 'private', pid: 'A_remote0001', data: remote })
      tx.objectStore('templates').put({
        id: 31,
        pid: 'A_layerDemo1',
        title: '模板',
        data: template,
      })
      await new Promise((done, fail) => {
        tx.oncomplete = done
        tx.onerror = () => fail(tx.error)
      })
      db.close()
    },
    { projectFile, template: TEMPLATE, remote: `${files.url}/remote.ymz` },
  )
  await page.close()
})

function encipherTo(name: string, doc: unknown): string {
  const file = join(work, name)
  encipher(JSON.stringify(doc), file)
  return file
}

afterAll(async () => {
  await browser?.close()
  await files?.close()
  serve?.kill()
  if (work) rmSync(work, { recursive: true, force: true })
})

async function preview(path: string, pcid?: string): Promise<{ page: Page; lines: string[] }> {
  const page = await context.newPage()
  const lines = collectConsole(page)
  await page.goto(`${origin}/favicon.ico`)
  await page.evaluate((id) => {
    if (id === null) localStorage.removeItem('zve_pcid')
    else localStorage.setItem('zve_pcid', JSON.stringify(id))
  }, pcid ?? null)
  await page.goto(`${origin}${path}`)
  return { page, lines }
}

const firstSprite = (doc: any) => doc.modules[0].components[0].id as string

describe('preview page', () => {
  it.each([
    ['a project by "#id="', '/preview/index.html#id=A_gridDemo01', undefined, PROJECT],
    ['a template by "#id="', '/preview/index.html#id=A_layerDemo1', undefined, TEMPLATE],
    [
      'the address id before zve_pcid',
      '/preview/index.html?id=A_layerDemo1',
      'A_gridDemo01',
      TEMPLATE,
    ],
    ['the project last stored in zve_pcid', '/preview/index.html', 'A_gridDemo01', PROJECT],
    ['a project stored as an address', '/preview/index.html#id=A_remote0001', undefined, REMOTE],
  ])('plays %s', async (_, path, pcid, doc) => {
    const { page, lines } = await preview(path, pcid)
    await page.waitForSelector(`#${firstSprite(doc)}_outer`)
    await page.waitForSelector('.appLoading', { state: 'detached' })
    expect(await page.title()).toBe('preview')
    expect(await page.locator('.previewError').count()).toBe(0)
    expect(lines).toContain('%c灿display color:#0aa100')
    expect(lines.filter((line) => line.startsWith('pageerror'))).toEqual([])
    await page.close()
  })

  it.each([
    ['no id anywhere', '/preview/index.html', '无法预览：没有数据'],
    [
      'an id with no record',
      '/preview/index.html#id=A_none000001',
      '无法预览：找不到项目[A_none000001]',
    ],
  ])('says why instead of spinning: %s', async (_, path, text) => {
    const { page } = await preview(path)
    await page.waitForSelector('.previewError')
    expect(await page.locator('.previewError').textContent()).toBe(text)
    expect(await page.locator('.appLoading').count()).toBe(0)
    await page.close()
  })
})
