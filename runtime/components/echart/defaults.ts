/** The table a new chart shows until it is bound to data. */
export function sampleTable(): Array<Array<string | number>> {
  return [
    ['日期', '入库', '出库'],
    ['01', 210, 215],
    ['02', 227, 223],
    ['03', 239, 239],
    ['04', 250, 242],
    ['05', 254, 251],
    ['06', 267, 262],
    ['07', 276, 278],
    ['08', 286, 283],
    ['09', 295, 298],
    ['10', 300, 303],
    ['11', 320, 319],
    ['12', 325, 322],
  ]
}

/** Options of a new chart. */
export function defaultChartOptions(): Record<string, unknown> {
  return {
    chartTheme: 'dark',
    chartGrid: { left: 50, top: 30, bottom: 30 },
    chartLegend: {},
    chartColor: [],
    chartXAxis: {},
    chartYAxis: {},
    chartSeries: ['bar', 'bar'],
    chartSeriesExtend: {},
    chartOption: {},
    action: { autoPlay: false, dist: 0 },
    func: null,
  }
}
