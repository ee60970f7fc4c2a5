import { isPlainObject } from '../../document'
import { DEFAULT_X_AXIS, DEFAULT_Y_AXIS, applyAxisSettings, toEChartsAxis } from './axis'
import { gridOf, legendOf } from './layout'
import { cloneDeep, deepMerge } from './merge'
import { PALETTES, hasChartColor, paletteOf } from './palette'
import { buildSeries } from './series'

type Option = Record<string, any>

function hasNoOption(table: unknown, base: unknown): boolean {
  if (table === undefined || table === null || base === undefined || base === null) return true
  if (typeof table === 'string') return true
  return typeof table === 'object' && Object.keys(table).length === 0
}

/** A list of axes in the base option is laid over the default axis one by one. */
function takeAxisList(copy: Option, key: 'xAxis' | 'yAxis', defaultAxis: object): unknown {
  const value = copy[key]
  if (!Array.isArray(value)) return defaultAxis
  delete copy[key]
  return value.map((entry) => deepMerge(defaultAxis, entry))
}

/**
 * The ECharts option for a data table T, drawn over the base option B with the
 * chart's options O (palette, axes, grid, legend, series, `chart`), or null
 * when there is nothing to draw. Pure: neither T, B nor O is changed.
 */
export function buildChartOption(table: unknown, base: unknown, options: unknown): Option | null {
  if (hasNoOption(table, base)) return null
  const o: Option = isPlainObject(options) ? options : {}
  const copy: Option = cloneDeep(isPlainObject(base) ? base : {})

  const xAxis = takeAxisList(copy, 'xAxis', toEChartsAxis({}, DEFAULT_X_AXIS))
  const yAxis = takeAxisList(copy, 'yAxis', toEChartsAxis({}, DEFAULT_Y_AXIS))
  const option: Option = deepMerge({ xAxis, yAxis, color: [...PALETTES.c1] }, copy)

  if (hasChartColor(o.chartColor)) option.color = paletteOf(o.chartColor, o.chartGradient)
  if (o.chartXAxis !== undefined && o.chartXAxis !== null)
    option.xAxis = applyAxisSettings(option.xAxis, o.chartXAxis, DEFAULT_X_AXIS)
  if (o.chartYAxis !== undefined && o.chartYAxis !== null)
    option.yAxis = applyAxisSettings(option.yAxis, o.chartYAxis, DEFAULT_Y_AXIS)

  const layout: Option = { grid: gridOf(o.chartGrid) }
  const legend = legendOf(o.chartLegend)
  if (legend) layout.legend = legend
  const laidOut: Option = deepMerge(option, layout)

  const series = buildSeries(copy.series, table, o.chartSeries, o.chartSeriesExtend)
  if (series) laidOut.series = series

  if (Array.isArray(laidOut.dataset)) {
    const merged: Option = deepMerge(laidOut, o.chart)
    const datasets = Array.isArray(merged.dataset) ? merged.dataset : []
    merged.dataset = [{ source: cloneDeep(table) }, ...datasets]
    return merged
  }
  return deepMerge(deepMerge({ dataset: { source: cloneDeep(table) } }, laidOut), o.chart)
}
