// Stage rendering in Chromium: time to the first painted frame of generated
// projects against the same boxes as static HTML (the browser's floor),
// alternating in one run, and the cost of moving one element of 5000.
// Builds the benchmark page with Vite in production mode first.
import { createServer } from 'node:http'
import { mkdtempSync, readFileSync, rmSync } from 'node:fs'
import { tmpdir } from 'node:os'
import { extname, join, normalize, resolve, sep } from 'node:path'
import { build } from 'vite'
import vue from '@vitejs/plugin-vue'
import { chromium } from 'playwright-core'

const root = resolve(import.meta.dirname, '../..')
const out = mkdtempSync(join(tmpdir(), 'stage-bench-'))
const ROUNDS = { 100: 9, 1000: 7, 5000: 5 }
const CHART_ROUNDS = 5

await build({
  root,
  configFile: false,
  logLevel: 'error',
  plugins: [vue()],
  build: { outDir: out, emptyOutDir: true, rollupOptions: { input: 'bench/stage/index.html' } },
})

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' }
const server = createServer((req, res) => {
  const file = normalize(join(out, decodeURIComponent(new URL(req.url, 'http://x').pathname)))
  if (!file.startsWith(out + sep)) return res.writeHead(403).end()
  try {
    const body = readFileSync(file)
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream' })
    res.end(body)
  } catch {
    res.writeHead(404).end()
  }
})
await new Promise((done) => server.listen(0, '127.0.0.1', done))
const base = `http://127.0.0.1:${server.address().port}/bench/stage/index.html`

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
})

/** One measurement in a fresh page. */
async function measure(query) {
  const page = await browser.newPage({ viewport: { width: 1280, height: 720 } })
  try {
    await page.goto(`${base}?${new URLSearchParams(query)}`)
    await page.waitForFunction(() => 'benchResult' in window, null, { timeout: 120_000 })
    const result = await page.evaluate(() => window.benchResult)
    if (result?.error) throw new Error(result.error)
    return result
  } finally {
    await page.close()
  }
}

const median = (values) => {
  const sorted = values.filter((v) => !Number.isNaN(v)).sort((a, b) => a - b)
  if (!sorted.length) return NaN
  const mid = sorted.length >> 1
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2
}
const ms = (v) => (Number.isNaN(v) ? 'not measured' : v.toFixed(2) + ' ms')

try {
  // Warm the HTTP cache and the browser once.
  await measure({ mode: 'static', n: 10 })
  await measure({ mode: 'runtime', n: 10 })

  const rows = []
  const cases = [
    ...Object.entries(ROUNDS).map(([n, rounds]) => ({ n: Number(n), kind: 'sprites', rounds })),
    { n: 1000, kind: 'sprites', rounds: ROUNDS[1000], edit: true },
    { n: 50, kind: 'charts', rounds: CHART_ROUNDS },
  ]
  for (const { n, kind, rounds, edit } of cases) {
    const floor = []
    const bare = []
    const stage = []
    const phases = { load: [], mount: [], paint: [] }
    for (let round = 0; round < rounds; round++) {
      const result = await measure({ mode: 'runtime', n, kind, edit: edit ? 1 : 0 })
      if (Number.isNaN(result.ms)) break
      floor.push(await measure({ mode: 'static', n }))
      if (kind === 'sprites') bare.push(await measure({ mode: 'vue', n }))
      stage.push(result.ms)
      for (const key of Object.keys(phases)) phases[key].push(result.phases[key])
    }
    const f = median(floor)
    const s = median(stage)
    const phase = Object.fromEntries(Object.entries(phases).map(([k, v]) => [k, median(v)]))
    const label = `${n} ${kind}${edit ? ' (edit)' : ''}`
    rows.push({ label, n, kind, edit, floor: f, bare: median(bare), stage: s, ratio: s / f, phase })
  }

  const pad = (text, width) => String(text).padEnd(width)
  const times = (v) => (Number.isNaN(v) ? '-' : ms(v))
  console.log('First painted frame, medians (floor: the same boxes as static HTML;')
  console.log('bare Vue: the same boxes as two plain components each, no runtime)')
  console.log(
    pad('project (play mode)', 21) +
      pad('floor', 12) +
      pad('bare Vue', 12) +
      pad('stage', 12) +
      pad('stage/floor', 13) +
      'stage = load + mount + paint',
  )
  for (const r of rows) {
    if (Number.isNaN(r.stage)) {
      console.log(pad(r.label, 21) + 'not measured (no chart component)')
      continue
    }
    const { load, mount, paint } = r.phase
    console.log(
      pad(r.label, 21) +
        pad(times(r.floor), 12) +
        pad(times(r.bare), 12) +
        pad(times(r.stage), 12) +
        pad(r.ratio.toFixed(2) + ' ×', 13) +
        `${load.toFixed(0)} + ${mount.toFixed(0)} + ${paint.toFixed(0)} ms`,
    )
  }
  const target = rows.find((r) => r.n === 1000 && r.kind === 'sprites' && !r.edit)
  console.log(`target at 1000 sprites: stage ≤ 2 × floor; measured ${target.ratio.toFixed(2)} ×`)

  const update = await measure({ mode: 'update', n: 5000 })
  console.log()
  console.log('Moving one element of 5000 (edit mode, median of 60)')
  console.log(`re-render (change to flushed DOM): ${ms(update.flush)}  (target ≤ 2 ms)`)
  console.log(`re-render + layout:                ${ms(update.layout)}`)
  const floorUpdate = await measure({ mode: 'static-update', n: 5000 })
  console.log(`static HTML, restyle + layout:     ${ms(floorUpdate.layout)}  (the browser's floor)`)

  const count = await measure({ mode: 'count', n: 5000 })
  console.log(
    `components updated by one change:  ${count.updated.length} (${count.updated.join(', ')})`,
  )
  console.log(`moved box left: ${count.left}`)
} finally {
  await browser.close()
  server.close()
  rmSync(out, { recursive: true, force: true })
}
