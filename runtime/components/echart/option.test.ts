import { describe, expect, it } from 'vitest'
import { baseOption } from './base'
import { defaultChartOptions, sampleTable } from './defaults'
import { buildChartOption } from './option'
import { PALETTES } from './palette'

const C1 = [...PALETTES.c1]

/** The option for the sample table with the default options plus `extra`. */
function build(extra: Record<string, unknown> = {}, data: unknown = sampleTable(), play = false) {
  const options = { ...defaultChartOptions(), ...extra }
  return buildChartOption(data, baseOption(options, play), options)!
}

describe('buildChartOption', () => {
  it('draws the sample as two bar series over the table with "c1" and no legend', () => {
    const option = build()
    expect(option.series).toHaveLength(2)
    expect(option.series.map((s: any) => s.type)).toEqual(['bar', 'bar'])
    expect(option.series[0]).toMatchObject({
      barWidth: '10%',
      itemStyle: { borderRadius: [3, 3, 0, 0] },
      silent: true,
    })
    expect(option.dataset).toEqual({ source: sampleTable() })
    expect(option.color).toEqual(C1)
    expect(option.legend).toEqual({ icon: 'rect', show: false })
    expect(option.grid).toEqual({ left: 50, top: 30, bottom: 30 })
    expect(option.backgroundColor).toBe('transparent')
    expect(option.xAxis).toEqual({
      name: '',
      nameLocation: 'end',
      type: 'category',
      show: true,
      nameTextStyle: { fontSize: 12 },
      axisLine: { show: false },
      axisTick: { show: false },
      axisLabel: { color: '#c6c6c6', fontSize: 12 },
      splitLine: { show: false },
    })
    expect(option.yAxis).toMatchObject({ type: 'value', nameLocation: 'start' })
  })

  it('makes series that react to the pointer only in play mode', () => {
    expect(build({}, sampleTable(), true).series[0].silent).toBe(false)
  })

  it.each([
    ['missing data', undefined],
    ['null data', null],
    ['text data', '1,2,3'],
    ['an empty object', {}],
    ['an empty list', []],
  ])('gives no option for %s', (_name, data) => {
    const options = defaultChartOptions()
    expect(buildChartOption(data, baseOption(options, false), options)).toBeNull()
  })

  it('gives no option without a base option', () => {
    expect(buildChartOption(sampleTable(), null, {})).toBeNull()
  })

  it.each([
    ['a list over "c1" from the start', ['#ff0000'], ['#ff0000', ...C1.slice(1)]],
    ['the "c2" palette', 'c2', [...PALETTES.c2]],
    ['"c1" for an unknown name', 'c9', C1],
    ['"c1" for an empty list', [], C1],
  ])('chartColor: %s', (_name, chartColor, expected) => {
    expect(build({ chartColor }).color).toEqual(expected)
  })

  it('turns gradient entries into ECharts gradients with the chartGradient fields', () => {
    const option = build({
      chartColor: ['linear-gradient(90deg, #fff 0%, #000 100%)', { colors: '#33DCB2' }],
      chartGradient: { global: false },
    })
    expect(option.color[0]).toEqual({
      type: 'linear',
      x: 0,
      y: 0,
      x2: 1,
      y2: 0,
      global: false,
      colorStops: [
        { offset: 0, color: '#fff' },
        { offset: 1, color: '#000' },
      ],
    })
    expect(option.color[1].colorStops.map((s: any) => s.offset)).toEqual([0, 1])
    expect(option.color[1].colorStops[0].color).toBe('#33DCB2')
    expect(option.color[2]).toBe(C1[2])
  })

  it('makes one smooth line series from chartSeries and chartSeriesExtend', () => {
    const option = build({ chartSeries: ['line'], chartSeriesExtend: { line: [{ smooth: true }] } })
    expect(option.series).toEqual([{ type: 'line', symbol: 'circle', silent: true, smooth: true }])
  })

  it.each([
    ['a list: the entry at the position', { bar: [{ barWidth: 1 }, { barWidth: 2 }] }, [1, 2]],
    ['a short list: the first entry', { bar: [{ barWidth: 7 }] }, [7, 7]],
    ['an object: itself', { bar: { barWidth: 5 } }, [5, 5]],
  ])('chartSeriesExtend as %s', (_name, chartSeriesExtend, widths) => {
    const option = build({ chartSeriesExtend })
    expect(option.series.map((s: any) => s.barWidth)).toEqual(widths)
  })

  it('uses the first template for a series type without one', () => {
    expect(build({ chartSeries: ['gauge'] }).series[0].type).toBe('bar')
  })

  it('makes one plain series per body row when chartSeries is not a list', () => {
    const option = build({ chartSeries: null })
    expect(option.series).toHaveLength(12)
    expect(option.series[0].type).toBe('bar')
  })

  it('keeps the templates when the data is not a table', () => {
    const option = build({}, { a: 1 })
    expect(option.series.map((s: any) => s.type)).toEqual(['bar', 'line', 'pie', 'scatter'])
    expect(option.dataset).toEqual({ source: { a: 1 } })
  })

  it('takes axis settings over the option, type included', () => {
    const option = build({
      chartOption: { xAxis: { type: 'value', boundaryGap: false } },
      chartXAxis: { name: '月', fontSize: 20 },
      chartYAxis: { show: false },
    })
    expect(option.xAxis).toMatchObject({
      type: 'category',
      name: '月',
      boundaryGap: false,
      axisLabel: { color: '#c6c6c6', fontSize: 20 },
    })
    expect(option.yAxis.show).toBe(false)
  })

  it('lays a list of axis settings over a list of axes, or makes the list', () => {
    const listed = build({
      chartOption: { yAxis: [{ min: 0 }, { position: 'right' }] },
      chartYAxis: [{ name: 'a' }, { name: 'b', type: 'category' }],
    })
    expect(listed.yAxis).toHaveLength(2)
    expect(listed.yAxis[0]).toMatchObject({ min: 0, name: 'a', type: 'value' })
    expect(listed.yAxis[1]).toMatchObject({ position: 'right', name: 'b', type: 'category' })

    const made = build({ chartXAxis: [{ name: 'top' }, { name: 'bottom' }] })
    expect(made.xAxis.map((a: any) => a.name)).toEqual(['top', 'bottom'])
    expect(build({ chartXAxis: [] }).xAxis.type).toBe('category')
  })

  it.each([
    [{ show: false }, { icon: 'rect', show: false }],
    [{ show: true }, { icon: '', show: true }],
    [
      { show: true, icon: 'circle', position: 'right,bottom', xMargin: 10, fontSize: 14 },
      { icon: 'circle', show: true, right: 10, bottom: 0, textStyle: { fontSize: 14 } },
    ],
    [
      { show: true, position: 'left,top', itemWidth: 8, fontColor: '#fff' },
      { icon: '', show: true, itemWidth: 8, textStyle: { color: '#fff' } },
    ],
  ])('legend %j', (chartLegend, legend) => {
    expect(build({ chartLegend }).legend).toEqual(legend)
  })

  it('leaves the legend alone without legend settings', () => {
    expect(build({ chartLegend: undefined }).legend).toEqual({ icon: 'rect' })
  })

  it('takes only grid sides given as numbers or text', () => {
    const grid = { left: '10%', top: 5, right: null, bottom: true, extra: 1 }
    expect(build({ chartGrid: grid }).grid).toEqual({ left: '10%', top: 5 })
  })

  it('replaces top-level fields with chartOption and merges chart deeply at the end', () => {
    const option = build({
      chartOption: { legend: { top: 3 }, tooltip: { trigger: 'axis' } },
      chart: { tooltip: { show: true }, series: [{ barWidth: '50%' }] },
    })
    expect(option.legend).toEqual({ top: 3, show: false })
    expect(option.tooltip).toEqual({ trigger: 'axis', show: true })
    expect(option.series[0].barWidth).toBe('50%')
    expect(option.series[1].barWidth).toBe('10%')
  })

  it('puts the table in front of a dataset list', () => {
    const option = build({ chartOption: { dataset: [{ transform: { type: 'sort' } }] } })
    expect(option.dataset).toEqual([{ source: sampleTable() }, { transform: { type: 'sort' } }])
  })

  it('changes neither the data nor the options', () => {
    const data = sampleTable()
    const options = { ...defaultChartOptions(), chartColor: ['#123456'], chart: { a: [1] } }
    const before = JSON.stringify([data, options])
    const option = build(options, data)
    option.dataset.source[0][0] = 'changed'
    option.a.push(2)
    expect(JSON.stringify([data, options])).toBe(before)
  })
})
