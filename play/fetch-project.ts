// How the player gets its project: an address is fetched as an enciphered
// project file; a document object is used as it is.

export const NOT_FOUND = '找不到数据文件地址'
export const FETCH_FAILED = '获取数据失败'
export const NO_DATA = '没有数据'

export type Fetcher = (input: string) => Promise<Response>

const pageFetch: Fetcher = (input) => fetch(input)

/** A failed response: 404 is the missing file, anything else its status text. */
export function responseError(response: Response): Error {
  if (response.status === 404) return new Error(NOT_FOUND)
  return new Error(response.statusText || FETCH_FAILED)
}

/** GET `address`; a network failure has no status text, so it reads as a failed fetch. */
export async function request(address: string, fetcher: Fetcher): Promise<Response> {
  let response: Response
  try {
    response = await fetcher(address)
  } catch {
    throw new Error(FETCH_FAILED)
  }
  if (!response.ok) throw responseError(response)
  return response
}

/**
 * A text (relative or absolute address) gives the file's bytes for `initData`
 * to decipher; an object is handed on unchanged; anything else rejects
 * "没有数据".
 */
export async function fetchProject(data: unknown, fetcher: Fetcher = pageFetch): Promise<unknown> {
  if (typeof data === 'string' && data) {
    const response = await request(data, fetcher)
    return response.blob()
  }
  if (data !== null && typeof data === 'object') return data
  throw new Error(NO_DATA)
}
