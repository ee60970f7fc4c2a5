/**
 * Runs the chart's user-written function body with the finished option as
 * `data`. The designer writes this code for their own project on purpose, so
 * it runs as written; a body that throws, or returns no object, leaves the
 * option as it was.
 */
export function runChartFunc<T>(func: unknown, option: T): T {
  if (typeof func !== 'string' || func.trim() === '') return option
  try {
    const result = new Function('data', func)(option)
    return result !== null && typeof result === 'object' ? (result as T) : option
  } catch {
    return option
  }
}
