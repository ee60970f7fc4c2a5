import type { AppData } from '../app/app-data'
import { isEmptyValue, unwrapData } from '../data/holders'

/** Values that give an element no data at all. */
export function isEmptyData(value: unknown): boolean {
  return value === undefined || value === null || value === ''
}

/**
 * The `data` an element's component receives, or undefined when it gets none
 * (the component then keeps its own default). References resolve through the
 * application's data sources; a data holder gives its `data` field.
 */
export function resolveElementData(appData: AppData, value: unknown): unknown {
  if (isEmptyData(value)) return undefined
  const resolved = unwrapData(appData.getDataSource(value))
  return isEmptyValue(resolved) ? undefined : resolved
}
