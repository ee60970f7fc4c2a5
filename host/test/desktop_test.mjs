// node desktop_test.mjs PAXELON, under xvfb-run: the real window. Starts the
// host with a fresh data folder, checks the screen, the bridge and the scheme
// from inside the page, stores values, restarts and reads them back.
import assert from 'node:assert/strict'
import { execFileSync, spawnSync } from 'node:child_process'
import { mkdtemp, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { pageScript, startHost, stopHost } from './desktop_driver.mjs'

async function storeValues(token) {
  await new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))
  const bridge = window.__paxelon
  const settle = (promise) =>
    promise.then(
      (value) => value,
      (error) => error,
    )
  const get = async (path) => {
    const response = await fetch(path)
    const text = await response.text()
    const type = response.headers.get('content-type')
    return { status: response.status, type, html: text.includes('<html') }
  }
  const report = {
    title: document.title,
    href: location.href,
    secure: isSecureContext && typeof crypto.subtle === 'object',
    greet: await bridge.invoke('greet', { name: 'abc' }),
    noName: await settle(bridge.invoke('greet')),
    unknown: await settle(bridge.invoke('nope', {})),
    studio: await get('/studio/A_0123456789'),
    preview: await get('/preview/index'),
  }
  await new Promise((done, fail) => {
    const open = indexedDB.open('paxelon-desktop-test', 1)
    open.onupgradeneeded = () => open.result.createObjectStore('values')
    open.onerror = () => fail(open.error)
    open.onsuccess = () => {
      const tx = open.result.transaction('values', 'readwrite')
      tx.objectStore('values').put(token, 'token')
      tx.oncomplete = () => done()
      tx.onerror = () => fail(tx.error)
    }
  })
  localStorage.setItem('paxelon-desktop-test', token)
  return report
}

async function loadValues() {
  const indexed = await new Promise((done, fail) => {
    const open = indexedDB.open('paxelon-desktop-test', 1)
    open.onupgradeneeded = () => open.result.createObjectStore('values')
    open.onerror = () => fail(open.error)
    open.onsuccess = () => {
      const get = open.result.transaction('values').objectStore('values').get('token')
      get.onsuccess = () => done(get.result)
      get.onerror = () => fail(get.error)
    }
  })
  return { indexed, local: localStorage.getItem('paxelon-desktop-test') }
}

function imageStats(file, format) {
  return execFileSync('convert', [file, '-format', format, 'info:'], { encoding: 'utf8' }).trim()
}

const bin = process.argv[2]
const work = await mkdtemp(join(tmpdir(), 'paxelon-desktop-'))
const env = {
  ...process.env,
  HOME: work,
  XDG_DATA_HOME: join(work, 'data'),
  XDG_CACHE_HOME: join(work, 'cache'),
  NO_AT_BRIDGE: '1',
}
const readyFile = join(work, 'ready.json')
try {
  // Without a display the program stops with its fatal message.
  const headless = { ...env }
  delete headless.DISPLAY
  delete headless.WAYLAND_DISPLAY
  const noDisplay = spawnSync(bin, [], { env: headless, encoding: 'utf8' })
  assert.notEqual(noDisplay.status, 0)
  assert.match(noDisplay.stderr, /an error occurred while running the application: \S/)

  const token = `t${Date.now()}`
  const first = await startHost({ bin, env, readyFile, script: pageScript(storeValues, token) })
  assert.equal(first.report.ready, true, JSON.stringify(first.report))
  const page = first.report.result
  assert.ok(page.title.length > 0)
  assert.match(page.href, /^paxelon:\/\/app\//)
  assert.equal(page.secure, true, 'the scheme must count as a secure context')
  assert.match(page.greet, /abc/)
  assert.match(page.noName, /^invalid args `name` for command `greet`/)
  assert.equal(page.unknown, 'command nope not found')
  assert.deepEqual(page.studio, { status: 200, type: 'text/html; charset=utf-8', html: true })
  assert.deepEqual(page.preview, { status: 200, type: 'text/html; charset=utf-8', html: true })
  assert.match(first.stderr(), /\/preview\/index not found, trying \/preview\/index\.html/)

  // The window, found by its title, has the inner size; the screen is not blank.
  const screen = join(work, 'screen.png')
  const window = join(work, 'window.png')
  execFileSync('import', ['-window', 'root', screen])
  execFileSync('import', ['-window', 'Nubora', window])
  assert.equal(imageStats(window, '%wx%h'), '1024x768')
  const colours = Number(imageStats(screen, '%k'))
  const mean = Number(imageStats(window, '%[fx:mean]'))
  console.log(`screen: ${colours} colours; window mean ${mean}`)
  assert.ok(colours >= 2 && mean > 0.02 && mean < 0.98, 'the screen looks blank')
  assert.deepEqual(await stopHost(first), { code: 0, signal: null })

  const second = await startHost({ bin, env, readyFile, script: pageScript(loadValues) })
  assert.deepEqual(second.report.result, { indexed: token, local: token })
  assert.deepEqual(await stopHost(second), { code: 0, signal: null })
  console.log('desktop test passed')
} finally {
  await rm(work, { recursive: true, force: true })
}
