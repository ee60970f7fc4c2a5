import { extractData, handleOptions } from '../extract'
import { getBodyData, type ReferenceResolver } from '../request'

/** The data operations of `helper`: extraction, option placeholders, request bodies. */
export interface DataOperations {
  extractData: typeof extractData
  /** The options with every "${reference}" replaced; throws when the result is no longer JSON. */
  handleOptions<T = unknown>(options: T): T
  getBodyData(list: unknown): Record<string, unknown> | undefined
}

function resolverOf(appData: unknown): ReferenceResolver | null {
  const candidate = appData as Partial<ReferenceResolver> | null
  return typeof candidate?.getDataSource === 'function' ? (candidate as ReferenceResolver) : null
}

export function dataOperations(appData: unknown): DataOperations {
  return {
    extractData,
    handleOptions: (options) => {
      const resolver = resolverOf(appData)
      return handleOptions(options, (reference) =>
        resolver ? resolver.getDataSource(reference) : reference,
      )
    },
    getBodyData: (list) => getBodyData(resolverOf(appData), list),
  }
}
