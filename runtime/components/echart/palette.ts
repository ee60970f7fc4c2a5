import { toPaletteColor } from './gradient'

export const PALETTES: Readonly<Record<string, readonly string[]>> = Object.freeze({
  c1: Object.freeze(['#33DCB2', '#50C5F9', '#399BFF', '#FFC13C', '#FF8059', '#98BDE7']),
  c2: Object.freeze(['#F0D30C', '#F8D194', '#F78501', '#EE401D', '#14DFAA', '#247AE3']),
})

/** Whether `chartColor` asks for a palette: a name, or a list with at least one entry. */
export function hasChartColor(chartColor: unknown): boolean {
  return (
    (typeof chartColor === 'string' && chartColor !== '') ||
    (Array.isArray(chartColor) && chartColor.length > 0)
  )
}

/**
 * The palette `chartColor` gives: a built-in name (unknown names give "c1"),
 * or a list laid over "c1" from the start, each entry through the gradient
 * rule with `chartGradient` as the extra gradient fields.
 */
export function paletteOf(chartColor: unknown, chartGradient?: unknown): unknown[] {
  if (typeof chartColor === 'string') {
    const name = Object.prototype.hasOwnProperty.call(PALETTES, chartColor) ? chartColor : 'c1'
    return [...PALETTES[name]]
  }
  const palette: unknown[] = [...PALETTES.c1]
  if (Array.isArray(chartColor)) {
    chartColor.forEach((entry, i) => {
      palette[i] = toPaletteColor(entry, chartGradient)
    })
  }
  return palette
}
