import { isPlainObject } from '../document'
import { getByPath } from '../data/path'
import { isEmptyValue, isReactiveObject } from '../data/holders'

/** What body parameters and header values are resolved against. */
export interface ReferenceResolver {
  getDataSource(reference: unknown): unknown
}

export const MISSING_DATA_SOURCE = '缺少数据源'

function resolveParam(resolver: ReferenceResolver, value: string, path?: unknown): unknown {
  const resolved = resolver.getDataSource(value)
  if (isEmptyValue(resolved)) return value
  const base = isReactiveObject(resolved) && !isEmptyValue(resolved.data) ? resolved.data : resolved
  return path ? getByPath(base, String(path)) : base
}

/**
 * The request body from a list of parameters (`key`, `value`, optional
 * `path`): text values are resolved as data references, others pass as they
 * are. Without application data there is nothing to resolve against.
 */
export function getBodyData(
  resolver: ReferenceResolver | null | undefined,
  list: unknown,
): Record<string, unknown> | undefined {
  if (!resolver) {
    console.warn(MISSING_DATA_SOURCE)
    return undefined
  }
  const body: Record<string, unknown> = {}
  if (!Array.isArray(list)) return body
  for (const param of list) {
    if (!isPlainObject(param) || !param.key) continue
    body[param.key] =
      typeof param.value === 'string'
        ? resolveParam(resolver, param.value, param.path)
        : param.value
  }
  return body
}
