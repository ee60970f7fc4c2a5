import type { AppData } from '../app/app-data'

/** Values that give an element no data at all. */
export function isEmptyData(value: unknown): boolean {
  return value === undefined || value === null || value === ''
}

/**
 * The `data` an element's component receives, or undefined when it gets none.
 * Literal values pass through; data references resolve through the
 * application's data sources once those exist.
 */
export function resolveElementData(_appData: AppData, value: unknown): unknown {
  if (isEmptyData(value)) return undefined
  return value
}
