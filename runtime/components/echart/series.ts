import { isPlainObject } from '../../document'
import { cloneDeep, deepMerge } from './merge'

type Series = Record<string, unknown>

/** Whether the data is a table: a list whose first row is a non-empty list. */
export function isTable(data: unknown): data is unknown[][] {
  return Array.isArray(data) && Array.isArray(data[0]) && data[0].length > 0
}

function extensionFor(extend: unknown, type: string, position: number): unknown {
  if (!isPlainObject(extend)) return undefined
  const entry = extend[type]
  if (Array.isArray(entry)) return entry[position] ?? entry[0]
  return isPlainObject(entry) ? entry : undefined
}

/**
 * The series drawn for a table: one per `chartSeries` entry, each a copy of
 * that type's template (the first template when the type has none) with the
 * type's `chartSeriesExtend` laid over it. Without a series list, one copy
 * of the first template per body row. Null when the data is not a table:
 * the templates are drawn as they are.
 */
export function buildSeries(
  templates: unknown,
  data: unknown,
  chartSeries: unknown,
  chartSeriesExtend: unknown,
): Series[] | null {
  if (!isTable(data)) return null
  const list = (Array.isArray(templates) ? templates : []).filter(isPlainObject) as Series[]
  const byType = new Map<string, Series>()
  for (const template of list) {
    const type = String(template.type)
    if (!byType.has(type)) byType.set(type, template)
  }
  const fallback = list[0] ?? {}
  if (!Array.isArray(chartSeries)) {
    return data.slice(1).map(() => cloneDeep(fallback))
  }
  return chartSeries.map((type, position) => {
    const template = byType.get(String(type)) ?? fallback
    return deepMerge<Series>(template, extensionFor(chartSeriesExtend, String(type), position))
  })
}
