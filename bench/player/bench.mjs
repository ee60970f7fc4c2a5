// Packages as the exporter writes them (template, player files, project file
// enciphered by paxelon-cli), served over HTTP on 127.0.0.1; each measurement
// in a fresh page and cache. The floor is the same boxes as static HTML.
import { execFileSync } from 'node:child_process'
import { createServer } from 'node:http'
import {
  copyFileSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from 'node:fs'
import { tmpdir } from 'node:os'
import { extname, join, normalize, resolve, sep } from 'node:path'
import { gzipSync } from 'node:zlib'
import { runnerImport } from 'vite'
import { chromium } from 'playwright-core'

const root = resolve(import.meta.dirname, '../..')
const PLAY = join(root, 'dist/play')
const CLI = join(root, 'build/bin/paxelon-cli')
const SIZES = { 200: 9, 1000: 7, 3000: 5 }
const CHARTS = 20
const VIEWPORT = { width: 1280, height: 720 }

for (const [file, how] of [
  [join(PLAY, 'assets/zvplay.js'), 'npm run build'],
  [CLI, 'make build-native'],
]) {
  if (!existsSync(file)) throw new Error(`${file} is missing: run \`${how}\` first`)
}

const { module: gen } = await runnerImport(join(root, 'bench/stage/generate.ts'), {
  configFile: false,
  logLevel: 'error',
})
const NAMES = { text: 'vx-text', box: 'vx-box', chart: 'vx-echart' }

/** n sprites of the stage benchmark with 20 charts laid over them. */
function project(n) {
  const doc = gen.generateDocument(n, 'sprites', NAMES)
  const charts = gen.generateDocument(CHARTS, 'charts', NAMES).modules[0].components
  charts.forEach((chart, i) => {
    chart.id = `sprite_c${String(i).padStart(8, '0')}`
    chart.zIndex = n + i + 1
  })
  doc.id = `A_bench${String(n).padStart(5, '0')}`
  doc.title = `bench ${n}`
  doc.modules[0].components.push(...charts)
  return doc
}

/** The same boxes, charts as empty boxes, scaled as the stage scales them. */
function floorPage(n) {
  const scale = Math.min(VIEWPORT.width / gen.DESIGN.width, VIEWPORT.height / gen.DESIGN.height)
  const shift = (VIEWPORT.width - gen.DESIGN.width * scale) / 2
  const charts = gen
    .cells(CHARTS)
    .map(
      (c, i) =>
        `<div style="position:absolute;left:${c.x}px;top:${c.y}px;width:${c.width}px;` +
        `height:${c.height}px;z-index:${n + i + 1}"></div>`,
    )
    .join('')
  return (
    '<!doctype html><html><head><meta charset="utf-8"><title>floor</title>' +
    '<style>body{margin:0;background:#000;overflow:hidden}</style></head><body>' +
    `<div style="position:absolute;width:${gen.DESIGN.width}px;height:${gen.DESIGN.height}px;` +
    `transform-origin:0 0;transform:translateX(${shift}px) scale(${scale});overflow:hidden;` +
    `background:#111111">${gen.staticHtml(n)}${charts}</div>` +
    '<script>requestAnimationFrame(() => setTimeout(() => (window.benchResult = performance.now()), 0))</script>' +
    '</body></html>'
  )
}

const out = mkdtempSync(join(tmpdir(), 'player-bench-'))
for (const n of Object.keys(SIZES)) {
  const doc = project(Number(n))
  const dir = join(out, `p${n}`)
  mkdirSync(join(dir, 'assets'), { recursive: true })
  for (const f of ['zvplay.js', 'zvplay.css', 'datascreen.css']) {
    copyFileSync(join(PLAY, 'assets', f), join(dir, 'assets', f))
  }
  const file = `assets/${doc.id}.ymz`
  writeFileSync(join(out, 'plain.json'), JSON.stringify(doc))
  execFileSync(CLI, ['encrypt', join(out, 'plain.json'), '-o', join(dir, file)])
  const template = readFileSync(join(PLAY, 'play.html'), 'utf8')
  writeFileSync(
    join(dir, 'index.html'),
    template.replace('{{title}}', () => doc.title).replace('{{project}}', () => file),
  )
  mkdirSync(join(out, `f${n}`))
  writeFileSync(join(out, `f${n}`, 'index.html'), floorPage(Number(n)))
}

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
const base = `http://127.0.0.1:${server.address().port}`

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
})

// The player's success removes its spinner; the time is taken at the next painted frame.
// The runtime's "灿create" line marks the end of the player's own part (script,
// cipher module, project file fetched); the rest is deciphering, loading and mounting.
const WATCH_SUCCESS = () => {
  const log = console.log
  console.log = (...args) => {
    if (String(args[0]).includes('灿create')) window.benchCreate = performance.now()
    log.apply(console, args)
  }
  const done = () =>
    document.querySelector('.appPlay .zvStage > *') &&
    !document.querySelector('.appPlay .zvLoading')
  const observer = new MutationObserver(() => {
    if (!done()) return
    observer.disconnect()
    requestAnimationFrame(() => setTimeout(() => (window.benchResult = performance.now()), 0))
  })
  addEventListener('DOMContentLoaded', () =>
    observer.observe(document.body, { childList: true, subtree: true }),
  )
}

/** Milliseconds from navigation start, in a fresh context (cold cache). */
async function measure(path, player) {
  const page = await browser.newPage({ viewport: VIEWPORT })
  try {
    if (player) await page.addInitScript(WATCH_SUCCESS)
    await page.goto(`${base}/${path}/index.html`)
    await page.waitForFunction(() => 'benchResult' in window, null, { timeout: 120_000 })
    const failure = await page.evaluate(() => document.querySelector('.zvError')?.textContent)
    if (failure) throw new Error(`${path}: ${failure}`)
    return await page.evaluate(() => ({ ms: window.benchResult, create: window.benchCreate }))
  } finally {
    await page.close()
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b)
  const mid = sorted.length >> 1
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2
}
const pad = (text, width) => String(text).padEnd(width)
const ms = (v) => v.toFixed(1) + ' ms'

try {
  // Warm the server and the browser once.
  await measure('f200', false)
  await measure('p200', true)

  const rows = []
  for (const [n, rounds] of Object.entries(SIZES)) {
    const player = []
    const create = []
    const floor = []
    for (let round = 0; round < rounds; round++) {
      const result = await measure(`p${n}`, true)
      player.push(result.ms)
      create.push(result.create)
      floor.push((await measure(`f${n}`, false)).ms)
    }
    rows.push({ n, player: median(player), create: median(create), floor: median(floor) })
  }

  console.log(`Navigation to the player's success, painted; medians (floor: the same boxes as`)
  console.log(`static HTML, charts as empty boxes). Projects: n sprites + ${CHARTS} charts.`)
  console.log(
    pad('project', 16) +
      pad('floor', 12) +
      pad('player', 12) +
      pad('player/floor', 14) +
      'player ≈ to runtime created + runtime',
  )
  for (const r of rows) {
    const ratio = r.player / r.floor
    console.log(
      pad(`${r.n} sprites`, 16) +
        pad(ms(r.floor), 12) +
        pad(ms(r.player), 12) +
        pad(ratio.toFixed(2) + ' ×', 14) +
        `${r.create.toFixed(0)} + ${(r.player - r.create).toFixed(0)} ms`,
    )
  }
  const target = rows.find((r) => r.n === '1000')
  console.log(
    `target at 1000 sprites: player ≤ 2 × floor; measured ${(target.player / target.floor).toFixed(2)} ×`,
  )
  const script = readFileSync(join(PLAY, 'assets/zvplay.js'))
  const gzip = gzipSync(script, { level: 9 }).length
  console.log(
    `zvplay.js: ${(script.length / 1024).toFixed(1)} KB, gzip ${(gzip / 1024).toFixed(1)} KB` +
      ` (target ≤ 450 KB gzip)`,
  )
} finally {
  await browser.close()
  server.close()
  rmSync(out, { recursive: true, force: true })
}
