// node startup.mjs PAXELON PAXELON-CLI [ROUNDS], under xvfb-run: cold start
// to page-ready of the desktop host against Chromium --app on the same start
// page served by `paxelon-cli serve`, alternating in one run, with the peak
// memory of each (all processes). "Page-ready" is the start page's load
// event end (navigation timing), measured from the moment of spawning.
import { spawn } from 'node:child_process'
import { mkdtemp, readFile, rm } from 'node:fs/promises'
import { existsSync, statSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { setTimeout as sleep } from 'node:timers/promises'
import { chromium } from 'playwright-core'
import { pageScript, startHost, stopHost } from '../../host/test/desktop_driver.mjs'
import { tree, waitGone, watchPeak } from './memory.mjs'

const [bin, cli, roundsArg] = process.argv.slice(2)
const rounds = Number(roundsArg ?? process.env.ROUNDS ?? 5)
const chromiumPath = process.env.CHROMIUM_PATH ?? '/usr/bin/chromium'
const SETTLE_MS = 1500 // memory is watched this long after page-ready

// In the page: epoch milliseconds of the load event's end.
async function loadEnd() {
  for (;;) {
    const [nav] = performance.getEntriesByType('navigation')
    if (nav && nav.loadEventEnd > 0) return performance.timeOrigin + nav.loadEventEnd
    await new Promise((done) => setTimeout(done, 5))
  }
}

async function serve() {
  const child = spawn(cli, ['serve', '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] })
  let out = ''
  for await (const chunk of child.stdout) {
    out += chunk
    const match = out.match(/Paxelon designer: (\S+)/)
    if (match) return { child, url: match[1] }
  }
  throw new Error('paxelon-cli serve printed no address')
}

async function runHost(work) {
  const env = {
    ...process.env,
    XDG_DATA_HOME: join(work, 'data'),
    XDG_CACHE_HOME: join(work, 'cache'),
    NO_AT_BRIDGE: '1',
  }
  let watch
  const started = await startHost({
    bin,
    env,
    readyFile: join(work, 'ready.json'),
    script: pageScript(loadEnd),
    onSpawn: (child) => (watch = watchPeak(child.pid)),
  })
  const readyMs = started.report.result - started.spawnedAt
  await sleep(SETTLE_MS)
  const peak = watch.stop()
  const processes = tree(started.child.pid)
  await stopHost(started)
  await waitGone(processes)
  return { readyMs, peak }
}

async function runChromium(work, url) {
  const args = [
    `--app=${url}`,
    `--user-data-dir=${join(work, 'chromium')}`,
    '--remote-debugging-port=0',
    '--no-first-run',
    '--no-default-browser-check',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--password-store=basic',
  ]
  if (process.getuid?.() === 0) args.push('--no-sandbox') // Chromium refuses root otherwise
  const spawned = Date.now()
  const child = spawn(chromiumPath, args, { stdio: 'ignore' })
  const watch = watchPeak(child.pid)
  const portFile = join(work, 'chromium', 'DevToolsActivePort')
  let port = ''
  // Chromium creates the file before it writes the port into it.
  while (!/^\d+$/.test(port)) {
    await sleep(5)
    if (existsSync(portFile)) port = (await readFile(portFile, 'utf8')).split('\n')[0]
  }
  const browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`)
  let page
  while (!page) {
    page = browser.contexts().flatMap((context) => context.pages())[0]
    if (!page) await sleep(5)
  }
  const readyMs = (await page.evaluate(loadEnd)) - spawned
  await sleep(SETTLE_MS)
  const peak = watch.stop()
  const processes = tree(child.pid)
  await browser.close().catch(() => {})
  child.kill('SIGTERM')
  await waitGone(processes)
  return { readyMs, peak }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b)
  const middle = sorted.length >> 1
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2
}
const mib = (kib) => (kib / 1024).toFixed(1) + ' MiB'

const server = await serve()
const results = { paxelon: [], chromium: [] }
try {
  for (let round = 0; round < rounds; round++) {
    for (const name of round % 2 ? ['chromium', 'paxelon'] : ['paxelon', 'chromium']) {
      const work = await mkdtemp(join(tmpdir(), `paxelon-bench-${name}-`))
      try {
        const result =
          name === 'paxelon' ? await runHost(work) : await runChromium(work, server.url)
        results[name].push(result)
        console.log(
          `round ${round + 1} ${name.padEnd(8)} ready ${result.readyMs.toFixed(0).padStart(5)} ms` +
            `  peak RSS ${mib(result.peak.rss).padStart(10)}  PSS ${mib(result.peak.pss).padStart(10)}`,
        )
      } finally {
        await rm(work, { recursive: true, force: true, maxRetries: 10 })
      }
    }
  }
} finally {
  server.child.kill('SIGTERM')
}

const summary = (name, pick) => median(results[name].map(pick))
const row = (label, pick, format) => {
  const ours = summary('paxelon', pick)
  const theirs = summary('chromium', pick)
  console.log(
    `  ${label.padEnd(22)} paxelon ${format(ours).padStart(10)}   chromium --app ${format(theirs).padStart(10)}` +
      `   ratio ${(ours / theirs).toFixed(2)}`,
  )
}
console.log(`\nmedians of ${rounds} rounds`)
row(
  'cold start to ready',
  (r) => r.readyMs,
  (v) => v.toFixed(0) + ' ms',
)
row('peak memory (RSS sum)', (r) => r.peak.rss, mib)
row('peak memory (PSS sum)', (r) => r.peak.pss, mib)
console.log(`  paxelon binary         ${(statSync(bin).size / 1024).toFixed(0)} KiB`)
