import { isPlainObject } from '../../document'

const GRID_SIDES = ['left', 'top', 'right', 'bottom'] as const

const isSet = (value: unknown) => value !== undefined && value !== null && value !== ''

/** Grid margins: the sides of `chartGrid` given as numbers or text. */
export function gridOf(chartGrid: unknown): Record<string, number | string> {
  const grid: Record<string, number | string> = {}
  if (!isPlainObject(chartGrid)) return grid
  for (const side of GRID_SIDES) {
    const value = chartGrid[side]
    if (typeof value === 'number' || typeof value === 'string') grid[side] = value
  }
  return grid
}

/**
 * Legend from `chartLegend`: shown only when `show` is true; hidden as soon
 * as the settings exist without it; untouched when there are none.
 */
export function legendOf(chartLegend: unknown): Record<string, unknown> | undefined {
  if (!isPlainObject(chartLegend)) return undefined
  if (chartLegend.show !== true) return { show: false }
  const legend: Record<string, unknown> = { show: true, icon: chartLegend.icon || '' }
  const { position, xMargin, yMargin } = chartLegend
  if (position && (typeof xMargin === 'number' || typeof yMargin === 'number')) {
    for (const raw of String(position).split(',')) {
      const side = raw.trim()
      if (!side) continue
      const margin = side === 'left' || side === 'right' ? xMargin : yMargin
      legend[side] = typeof margin === 'number' ? margin : 0
    }
  }
  const textStyle: Record<string, unknown> = {}
  if (isSet(chartLegend.fontSize)) textStyle.fontSize = chartLegend.fontSize
  if (isSet(chartLegend.fontColor)) textStyle.color = chartLegend.fontColor
  if (Object.keys(textStyle).length > 0) legend.textStyle = textStyle
  if (isSet(chartLegend.itemWidth)) legend.itemWidth = chartLegend.itemWidth
  if (isSet(chartLegend.itemHeight)) legend.itemHeight = chartLegend.itemHeight
  return legend
}
