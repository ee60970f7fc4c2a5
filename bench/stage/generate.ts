// Generated projects for the stage benchmark, and the same boxes as plain HTML.

export const DESIGN = { width: 1920, height: 1080 }

export interface Names {
  text: string
  box: string
  chart: string | null
}

export interface Cell {
  x: number
  y: number
  width: number
  height: number
}

/** n cells spread over the design area, row by row. */
export function cells(n: number): Cell[] {
  const cols = Math.ceil(Math.sqrt((n * DESIGN.width) / DESIGN.height))
  const rows = Math.ceil(n / cols)
  const width = Math.floor(DESIGN.width / cols)
  const height = Math.floor(DESIGN.height / rows)
  return Array.from({ length: n }, (_, i) => ({
    x: (i % cols) * width,
    y: Math.floor(i / cols) * height,
    width: Math.max(width - 2, 1),
    height: Math.max(height - 2, 1),
  }))
}

const TEXT_STYLE = {
  color: '#666666',
  lineHeight: '1.5',
  fontSize: '12px',
  fontWeight: 'normal',
  fontStyle: 'normal',
  textAlign: 'left',
  overflow: 'hidden',
}
const BOX_COLOR = '#1f3a5f'

/** A project with n sprites, texts and boxes alternating, or n charts. */
export function generateDocument(n: number, kind: 'sprites' | 'charts', names: Names) {
  const components = cells(n).map((cell, i) => {
    const base = {
      id: `sprite_b${String(i).padStart(8, '0')}`,
      mid: 'main',
      zIndex: i + 1,
      ...cell,
    }
    if (kind === 'charts') return { ...base, name: names.chart, type: 'chart' }
    if (i % 2 === 0) {
      return { ...base, name: names.text, type: 'text', data: `文本 ${i}`, options: TEXT_STYLE }
    }
    return {
      ...base,
      name: names.box,
      type: 'shape',
      options: [],
      background: { backgroundColor: BOX_COLOR },
    }
  })
  return {
    id: 'A_stagebench',
    ...DESIGN,
    scaleMode: 'auto',
    background: { backgroundColor: '#111111' },
    modules: [{ id: 'main', name: 'vx-module', type: 'content', components }],
  }
}

const css = (style: Record<string, string | number>) =>
  Object.entries(style)
    .map(([k, v]) => `${k.replace(/[A-Z]/g, (c) => '-' + c.toLowerCase())}:${v}`)
    .join(';')

/** The same boxes as static markup: the browser's floor for drawing them. */
export function staticHtml(n: number): string {
  const boxes = cells(n).map((cell, i) => {
    const outer = css({
      position: 'absolute',
      left: cell.x + 'px',
      top: cell.y + 'px',
      width: cell.width + 'px',
      height: cell.height + 'px',
      zIndex: i + 1,
      ...(i % 2 ? { backgroundColor: BOX_COLOR } : {}),
    })
    const inner =
      i % 2 === 0
        ? `<div style="width:100%;height:100%;${css(TEXT_STYLE)}">文本 ${i}</div>`
        : '<div style="position:relative;width:100%;height:100%"></div>'
    return `<div style="${outer}">${inner}</div>`
  })
  return boxes.join('')
}
