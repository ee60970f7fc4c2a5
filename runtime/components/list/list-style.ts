import { isPlainObject } from '../../document'
import { isSet } from '../shared'

export type Style = Record<string, string>

/** Options of a new list. */
export function defaultListOptions(): Record<string, unknown> {
  return {
    loop: true,
    rowHeight: 30,
    moveRows: 3,
    rows: 3,
    color: '',
    fontSize: '',
    backgroundColor: '',
    spsWidth: '',
    spsAlign: '',
    headerColor: '',
    headerSize: '',
    headerBgColor: '',
    zebraColor: '',
    zebraSize: '',
    zebraBgColor: '',
    header: true,
    zebra: false,
  }
}

const number = (value: unknown, fallback: number) => {
  const n = Number(value)
  return value === '' || value === null || Number.isNaN(n) ? fallback : n
}

export interface ListLayout {
  rowHeight: number
  rows: number
  moveRows: number
  row: Style
  header: Style
  zebra: Style
}

function over(base: Style, color: unknown, size: unknown, bg: unknown): Style {
  const style = { ...base }
  if (isSet(color)) style.color = String(color)
  if (isSet(size)) style.fontSize = String(size)
  if (isSet(bg)) style.backgroundColor = String(bg)
  return style
}

/** Row, header and zebra styles and the scrolling geometry from the list's options. */
export function listLayout(options: unknown): ListLayout {
  const o = isPlainObject(options) ? options : {}
  const rowHeight = number(o.rowHeight, 30)
  const line = rowHeight - 1 + 'px'
  const row: Style = {
    height: line,
    lineHeight: line,
    fontSize: isSet(o.fontSize) ? String(o.fontSize) : '14px',
    color: isSet(o.color) ? String(o.color) : '#ffffff',
    backgroundColor: isSet(o.backgroundColor) ? String(o.backgroundColor) : 'rgba(0, 0, 0, 0.3)',
  }
  return {
    rowHeight,
    rows: number(o.rows, 3),
    moveRows: number(o.moveRows, 3),
    row,
    header: over(row, o.headerColor, o.headerSize, o.headerBgColor),
    zebra: o.zebra === true ? over(row, o.zebraColor, o.zebraSize, o.zebraBgColor) : row,
  }
}

const SEPARATORS = /[,，;]/

/** Per-column widths in px (null: flexible) and alignments, from `spsWidth` and `spsAlign`. */
export function columnLayout(options: unknown, count: number): Style[] {
  const o = isPlainObject(options) ? options : {}
  const widths = isSet(o.spsWidth) ? String(o.spsWidth).split(SEPARATORS) : []
  const aligns = isSet(o.spsAlign) ? String(o.spsAlign).split(SEPARATORS) : []
  return Array.from({ length: count }, (_, i) => {
    const width = parseInt(widths[i] ?? '', 10)
    const style: Style = Number.isNaN(width)
      ? { flex: '1 1 0' }
      : { flex: `0 0 ${width}px`, width: `${width}px` }
    const align = (aligns[i] ?? '').trim()
    if (align) style.textAlign = align
    return style
  })
}
