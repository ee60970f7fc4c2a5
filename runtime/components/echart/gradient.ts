import { isPlainObject } from '../../document'
import { halveLightness } from './lightness'

export interface ColorStop {
  offset: number
  color: string
}

export interface LinearGradient {
  type: 'linear'
  x: number
  y: number
  x2: number
  y2: number
  colorStops: ColorStop[]
  [key: string]: unknown
}

type Coords = [x: number, y: number, x2: number, y2: number]

const tan = (degrees: number) => Math.tan((degrees * Math.PI) / 180)

/**
 * Gradient end points for an angle in degrees. The studio's picker has always
 * split the last quadrant at 325, so documents depend on that boundary.
 */
export function gradientCoords(r: number): Coords {
  if (r >= 0 && r < 45) return [0, 1, tan(r), 0]
  if (r === 45) return [0, 1, 1, 0]
  if (r > 45 && r < 90) return [0, 1, 1, tan(90 - r)]
  if (r === 90) return [0, 0, 1, 0]
  if (r > 90 && r < 135) return [0, 0, 1, tan(135 - r)]
  if (r === 135) return [0, 0, 1, 1]
  if (r > 135 && r < 180) return [0, 0, tan(180 - r), 1]
  if (r === 180) return [0, 0, 0, 1]
  if (r > 180 && r < 225) return [1, 0, tan(225 - r), 1]
  if (r === 225) return [1, 0, 1, 1]
  if (r > 225 && r < 270) return [1, 0, 0, tan(270 - r)]
  if (r === 270) return [1, 0, 0, 1]
  if (r > 270 && r < 325) return [1, 1, 1, tan(270 - r)]
  if (r === 325) return [1, 1, 0, 0]
  if (r > 325 && r < 360) return [1, 1, tan(360 - r), 1]
  return [0, 0, 0, 1]
}

/** Splits at commas that are not inside parentheses, so rgba(...) stops stay whole. */
function splitTopLevel(text: string): string[] {
  const parts: string[] = []
  let depth = 0
  let start = 0
  for (let i = 0; i < text.length; i++) {
    const c = text[i]
    if (c === '(') depth++
    else if (c === ')') depth--
    else if (c === ',' && depth === 0) {
      parts.push(text.slice(start, i))
      start = i + 1
    }
  }
  parts.push(text.slice(start))
  return parts
}

const evenly = (count: number) =>
  Array.from({ length: count }, (_, i) => (count > 1 ? i / (count - 1) : 0))

interface Parsed {
  angle: number
  colors: string[]
  offsets: number[]
}

function parseGradientText(text: string): Parsed | null {
  const match = /^\s*linear-gradient\(([\s\S]*)\)\s*$/i.exec(text)
  if (!match) return null
  const [first, ...stops] = splitTopLevel(match[1])
  if (stops.length < 2) return null
  const spread = evenly(stops.length)
  const colors: string[] = []
  const offsets: number[] = []
  stops.forEach((part, i) => {
    const stop = /^\s*(.*?\S)\s+(-?\d*\.?\d+)%\s*$/.exec(part)
    colors.push(stop ? stop[1] : part.trim())
    offsets.push(stop ? Number(stop[2]) / 100 : spread[i])
  })
  return { angle: parseInt(first, 10), colors, offsets }
}

function parseGradientObject(
  entry: Record<string, any>,
): (Parsed & { direction?: unknown }) | null {
  let colors: unknown = entry.colors
  if (typeof colors === 'string') colors = [colors]
  if (!Array.isArray(colors) || colors.length === 0) return null
  const list = colors.length === 1 ? [colors[0], halveLightness(String(colors[0]))] : colors
  const offsets = Array.isArray(entry.offsets) ? entry.offsets.map(Number) : evenly(list.length)
  return {
    angle: Number(entry.rotate ?? 0),
    colors: list.map(String),
    offsets,
    direction: entry.direction,
  }
}

function makeGradient(coords: Coords, extra: unknown, stops: ColorStop[]): LinearGradient {
  const [x, y, x2, y2] = coords
  return {
    type: 'linear',
    x,
    y,
    x2,
    y2,
    ...(isPlainObject(extra) ? extra : {}),
    colorStops: stops,
  }
}

/**
 * One palette entry as ECharts draws it: a plain colour stays as it is; a
 * linear-gradient() text or a gradient object ({rotate, colors, offsets,
 * direction}) becomes an ECharts linear gradient carrying `extra`'s fields.
 */
export function toPaletteColor(entry: unknown, extra?: unknown): unknown {
  const parsed =
    typeof entry === 'string'
      ? parseGradientText(entry)
      : isPlainObject(entry)
        ? parseGradientObject(entry)
        : null
  if (!parsed) return entry
  const direction = 'direction' in parsed ? parsed.direction : undefined
  if (direction) {
    const coords: Coords = direction === 'h' ? [0, 0, 1, 0] : [0, 0, 0, 1]
    return makeGradient(coords, extra, [
      { offset: 0, color: parsed.colors[0] },
      { offset: 1, color: parsed.colors[1] ?? parsed.colors[0] },
    ])
  }
  const stops = parsed.colors.map((color, i) => ({ offset: parsed.offsets[i] ?? 1, color }))
  return makeGradient(gradientCoords(parsed.angle), extra, stops)
}
