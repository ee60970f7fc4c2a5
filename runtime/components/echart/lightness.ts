type Rgba = [number, number, number, number]

function parseHex(text: string): Rgba | null {
  const hex = text.slice(1)
  if (!/^[0-9a-f]+$/i.test(hex)) return null
  const digits =
    hex.length === 3 || hex.length === 4
      ? [...hex].map((c) => c + c)
      : hex.length === 6 || hex.length === 8
        ? hex.match(/../g)!
        : null
  if (!digits) return null
  const [r, g, b, a = 255] = digits.map((d) => parseInt(d, 16))
  return [r, g, b, a / 255]
}

function parseRgb(text: string): Rgba | null {
  const match = /^rgba?\(([^)]*)\)$/i.exec(text)
  if (!match) return null
  const parts = match[1].split(/[\s,/]+/).filter(Boolean)
  if (parts.length < 3) return null
  const channel = (part: string) =>
    part.endsWith('%') ? (parseFloat(part) * 255) / 100 : parseFloat(part)
  const alpha = parts[3] === undefined ? 1 : channel(parts[3]) / (parts[3].endsWith('%') ? 255 : 1)
  const rgba: Rgba = [channel(parts[0]), channel(parts[1]), channel(parts[2]), alpha]
  return rgba.some((n) => Number.isNaN(n)) ? null : rgba
}

function toHsl([r, g, b]: Rgba): [number, number, number] {
  const [rn, gn, bn] = [r / 255, g / 255, b / 255]
  const max = Math.max(rn, gn, bn)
  const min = Math.min(rn, gn, bn)
  const l = (max + min) / 2
  if (max === min) return [0, 0, l]
  const d = max - min
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min)
  const h =
    max === rn
      ? (gn - bn) / d + (gn < bn ? 6 : 0)
      : max === gn
        ? (bn - rn) / d + 2
        : (rn - gn) / d + 4
  return [h * 60, s, l]
}

const round = (n: number, places = 2) => Math.round(n * 10 ** places) / 10 ** places

/**
 * The same colour with its HSL lightness halved, as an hsl()/hsla() text.
 * Hex and rgb()/rgba() texts are understood; anything else comes back unchanged.
 */
export function halveLightness(color: string): string {
  const text = color.trim()
  const rgba = text.startsWith('#') ? parseHex(text) : parseRgb(text)
  if (!rgba) return color
  const [h, s, l] = toHsl(rgba)
  const body = `${round(h)}, ${round(s * 100)}%, ${round((l / 2) * 100)}%`
  return rgba[3] < 1 ? `hsla(${body}, ${round(rgba[3], 3)})` : `hsl(${body})`
}
