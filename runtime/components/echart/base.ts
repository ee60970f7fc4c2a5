import { isPlainObject } from '../../document'

/**
 * The option every chart starts from: transparent background, square legend
 * marks and one template per series type. Series are silent while editing so
 * that pointer gestures reach the stage. `chartOption` replaces top-level fields.
 */
export function baseOption(options: unknown, interaction: boolean): Record<string, unknown> {
  const silent = !interaction
  const base: Record<string, unknown> = {
    backgroundColor: 'transparent',
    legend: { icon: 'rect' },
    series: [
      { type: 'bar', barWidth: '10%', itemStyle: { borderRadius: [3, 3, 0, 0] }, silent },
      { type: 'line', symbol: 'circle', silent },
      {
        type: 'pie',
        radius: ['40%', '80%'],
        itemStyle: { borderRadius: 6 },
        emphasis: { label: {} },
        labelLine: { length: 2, length2: 5 },
        silent,
      },
      { type: 'scatter', silent },
    ],
  }
  const chartOption = isPlainObject(options) ? options.chartOption : undefined
  return isPlainObject(chartOption) ? { ...base, ...chartOption } : base
}
