import { isPlainObject } from '../../document'
import { deepMerge } from './merge'

/** Axis settings as the chart panel edits them. */
export interface AxisSettings {
  name: string
  nameLocation: string
  nameSize: number
  type: string
  show: boolean
  color: string
  fontSize: number
  splitLine: boolean
  axisLine: boolean
}

export const DEFAULT_X_AXIS: Readonly<AxisSettings> = Object.freeze({
  name: '',
  nameLocation: 'end',
  nameSize: 12,
  type: 'category',
  show: true,
  color: '#c6c6c6',
  fontSize: 12,
  splitLine: false,
  axisLine: false,
})

export const DEFAULT_Y_AXIS: Readonly<AxisSettings> = Object.freeze({
  ...DEFAULT_X_AXIS,
  nameLocation: 'start',
  type: 'value',
})

/** Axis settings (over the defaults) as an ECharts axis. */
export function toEChartsAxis(settings: unknown, defaults: Readonly<AxisSettings>) {
  const s = { ...defaults, ...(isPlainObject(settings) ? settings : {}) }
  return {
    name: s.name,
    nameLocation: s.nameLocation,
    type: s.type,
    show: s.show,
    nameTextStyle: { fontSize: s.nameSize },
    axisLine: { show: s.axisLine },
    axisTick: { show: false },
    axisLabel: { color: s.color, fontSize: s.fontSize },
    splitLine: { show: s.splitLine },
  }
}

/**
 * Lays `chartXAxis` / `chartYAxis` over the option's axis (or axes). A list
 * goes entry by entry; when the option holds one axis a non-empty list
 * becomes the axis list. An object goes over every axis. Settings always
 * carry a type, so the type from `chartOption` never survives this step.
 */
export function applyAxisSettings(
  axis: unknown,
  settings: unknown,
  defaults: Readonly<AxisSettings>,
): unknown {
  if (Array.isArray(settings)) {
    const axes = settings.map((entry) => toEChartsAxis(entry, defaults))
    if (Array.isArray(axis)) return deepMerge(axis, axes)
    return axes.length > 0 ? axes : axis
  }
  if (isPlainObject(settings)) {
    const converted = toEChartsAxis(settings, defaults)
    if (Array.isArray(axis)) return axis.map((entry) => deepMerge(entry, converted))
    return deepMerge(axis, converted)
  }
  return axis
}
