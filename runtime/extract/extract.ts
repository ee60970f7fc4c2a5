import { isPlainObject } from '../document'
import { readValue, type FieldRule } from './read-value'

/** A chart dataset rule: optional category `x`, value columns `y`. */
export interface DatasetRule {
  x?: FieldRule
  y: FieldRule[]
}

export type ExtractRule = DatasetRule | FieldRule | FieldRule[]

/** The rule a new source starts with; it leaves answers unchanged. */
export function createExtractRule(): DatasetRule {
  return { x: { name: '', path: '', mapKey: '' }, y: [] }
}

function readField(answer: unknown, field: unknown): unknown {
  const rule = (isPlainObject(field) ? field : {}) as FieldRule
  return readValue(answer, rule.path, rule.mapKey, rule.format)
}

/** Appends the i-th value to row i + 1, starting rows that do not exist yet. */
function appendColumn(table: unknown[][], values: unknown[]): void {
  values.forEach((value, i) => {
    const row = table[i + 1]
    if (row) row.push(value)
    else table[i + 1] = [value]
  })
}

function fieldName(field: unknown): unknown {
  return isPlainObject(field) ? field.name : undefined
}

function extractDataset(answer: unknown, rule: DatasetRule): unknown[][] {
  const table: unknown[][] = []
  const x = rule.x
  if (isPlainObject(x) && x.name && x.path) {
    const header: unknown[] = [x.name]
    table.push(header)
    const categories = readField(answer, x)
    if (Array.isArray(categories)) categories.forEach((value, i) => (table[i + 1] = [value]))
    for (const field of rule.y) {
      header.push(fieldName(field))
      const values = readField(answer, field)
      if (Array.isArray(values)) appendColumn(table, values)
    }
    return table
  }
  // Without a category only columns that yield a list count; the first one starts the header.
  let header: unknown[] | null = null
  for (const field of rule.y) {
    const values = readField(answer, field)
    if (!Array.isArray(values)) continue
    if (header) header.push(fieldName(field))
    else table.push((header = [fieldName(field)]))
    appendColumn(table, values)
  }
  return table
}

/**
 * Reduces an answer by a rule: a dataset table, an object of named values,
 * or the answer itself when the rule fits none of the forms.
 */
export function extractData(answer: unknown, rule: unknown): unknown {
  if (isPlainObject(rule) && Array.isArray(rule.y) && rule.y.length > 0) {
    return extractDataset(answer, rule as DatasetRule)
  }
  if (isPlainObject(rule) && rule.name && rule.path) {
    return { [rule.name]: readField(answer, rule) }
  }
  if (Array.isArray(rule)) {
    const result: Record<string, unknown> = {}
    for (const field of rule) {
      if (isPlainObject(field)) result[String(field.name)] = readField(answer, field)
    }
    return result
  }
  console.log('数据未处理')
  return answer
}
