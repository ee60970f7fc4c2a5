// The benchmark page: one measurement per load, chosen by the address
// (?mode=static|vue|runtime|update|static-update|count&n=...&kind=sprites|charts); the result
// lands in `window.benchResult`.
import { nextTick } from 'vue'
import { createScreen, getScale } from '../../runtime'
import { stageTransform } from '../../runtime/stage/scale'
import { mountBareVue } from './bare-vue'
import { fallbackPlugin } from './fallback'
import { DESIGN, generateDocument, staticHtml, type Names } from './generate'

type Plugin = (app: any) => void

const params = new URLSearchParams(location.search)

// The built-in components when they are there; the stand-ins otherwise.
const builtins = import.meta.glob('../../runtime/components/index.ts')

async function plugins(): Promise<{ list: Plugin[]; names: Names }> {
  const load = params.get('builtins') === '0' ? undefined : Object.values(builtins)[0]
  const module = load ? ((await load()) as { builtinPlugin?: Plugin }) : null
  if (module?.builtinPlugin) {
    return {
      list: [module.builtinPlugin],
      names: { text: 'vx-text', box: 'vx-box', chart: 'vx-echart' },
    }
  }
  return { list: [fallbackPlugin], names: { text: 'bench-text', box: 'bench-box', chart: null } }
}

/** Resolves once the frame holding every change so far has been painted. */
const painted = () => new Promise<void>((done) => requestAnimationFrame(() => setTimeout(done, 0)))

const median = (values: number[]) => {
  const sorted = [...values].sort((a, b) => a - b)
  const mid = sorted.length >> 1
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2
}

const mode = params.get('mode') ?? 'runtime'
const n = Number(params.get('n') ?? 100)
const kind = params.get('kind') === 'charts' ? 'charts' : 'sprites'
const screen = document.getElementById('screen')!

async function measureStatic(): Promise<number> {
  const html = staticHtml(n)
  const transform = stageTransform(true, 'auto', DESIGN, getScale(screen, DESIGN))
  await painted()
  const t0 = performance.now()
  screen.innerHTML =
    `<div style="position:absolute;width:${DESIGN.width}px;height:${DESIGN.height}px;` +
    `transform-origin:0 0;transform:${transform};overflow:hidden;background:#111111">` +
    html +
    '</div>'
  await painted()
  return performance.now() - t0
}

async function measureRuntime() {
  const { list, names } = await plugins()
  if (kind === 'charts' && !names.chart) return { ms: NaN, boxes: 0 }
  const doc = generateDocument(n, kind, names)
  await painted()
  const t0 = performance.now()
  const app = createScreen({ dom: screen, plugins: list, interaction: params.get('edit') !== '1' })
  await app.initData(doc)
  const t1 = performance.now()
  app.display()
  const t2 = performance.now()
  await painted()
  const ms = performance.now() - t0
  return {
    ms,
    phases: { load: t1 - t0, mount: t2 - t1, paint: ms - (t2 - t0) },
    boxes: screen.querySelectorAll('.element_sprite').length,
  }
}

/** Edit mode as in the studio, or play mode with ?play=1: moving one element of n. */
async function showForEditing(countUpdates: boolean) {
  const { list, names } = await plugins()
  const app = createScreen({ dom: screen, plugins: list, interaction: params.get('play') === '1' })
  const updated: string[] = []
  if (countUpdates) {
    app.vapp!.mixin({
      updated(this: any) {
        updated.push(`${this.$options.name}:${this.$props?.id ?? ''}`)
      },
    })
  }
  await app.initData(generateDocument(n, 'sprites', names))
  app.display()
  await painted()
  const ids = [...app.data.mData.getSprites().keys()]
  return { app, ids, updated }
}

async function measureUpdate() {
  const { app, ids } = await showForEditing(false)
  const flush: number[] = []
  const withLayout: number[] = []
  for (let i = 0; i < 60; i++) {
    const id = ids[(i * 7919) % ids.length]
    const record = app.data.mData.getElement(id)!
    const box = document.getElementById(id + '_outer')!
    const t0 = performance.now()
    record.x = (record.x as number) + 1
    await nextTick()
    const t1 = performance.now()
    box.getBoundingClientRect()
    const t2 = performance.now()
    flush.push(t1 - t0)
    withLayout.push(t2 - t0)
    await painted()
  }
  return { flush: median(flush), layout: median(withLayout) }
}

async function countRenders() {
  const { app, ids, updated } = await showForEditing(true)
  const id = ids[ids.length >> 1]
  updated.length = 0
  app.data.mData.getElement(id)!.x = 12345
  await nextTick()
  const left = document.getElementById(id + '_outer')!.style.left
  return { updated: [...updated], left, sprites: ids.length }
}

async function measureBareVue(): Promise<number> {
  const transform = stageTransform(true, 'auto', DESIGN, getScale(screen, DESIGN))
  await painted()
  const t0 = performance.now()
  mountBareVue(n, screen, transform)
  await painted()
  return performance.now() - t0
}

/** The browser alone moving one box of n: the layout floor of an update. */
async function measureStaticUpdate() {
  screen.innerHTML = `<div style="position:absolute;width:${DESIGN.width}px;height:${DESIGN.height}px">${staticHtml(n)}</div>`
  await painted()
  const boxes = screen.firstElementChild!.children
  const times: number[] = []
  for (let i = 0; i < 60; i++) {
    const box = boxes[(i * 7919) % boxes.length] as HTMLElement
    const t0 = performance.now()
    box.style.left = parseFloat(box.style.left) + 1 + 'px'
    box.getBoundingClientRect()
    times.push(performance.now() - t0)
    await painted()
  }
  return { layout: median(times) }
}

const run: Record<string, () => Promise<unknown>> = {
  vue: measureBareVue,
  'static-update': measureStaticUpdate,
  static: measureStatic,
  runtime: measureRuntime,
  update: measureUpdate,
  count: countRenders,
}

;(window as any).benchResult = await run[mode]().catch((error) => ({ error: String(error) }))
