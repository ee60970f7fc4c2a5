// How the preview finds the project to play: an http address is fetched, an
// object (document or enciphered file) is used as it is, any other text is a
// project id looked up in the local projects, then in the templates.

export const NOT_FOUND = '找不到数据文件地址'
export const FETCH_FAILED = '获取数据失败'
export const NO_DATA = '没有数据'

export const projectMissing = (id: string) => `找不到项目[${id}]`

export interface StoredProject {
  data?: unknown
}

export interface ProjectLookup {
  /** The local project whose `pid` is `id`. */
  project(id: string): Promise<StoredProject | undefined>
  /** The template whose `pid` is `id`. */
  template(id: string): Promise<StoredProject | undefined>
}

export type Fetcher = (input: string) => Promise<Response>

async function fetchDocument(address: string, fetcher: Fetcher): Promise<unknown> {
  let response: Response
  try {
    response = await fetcher(address)
  } catch {
    throw new Error(FETCH_FAILED)
  }
  if (response.status === 404) throw new Error(NOT_FOUND)
  if (!response.ok) throw new Error(response.statusText || FETCH_FAILED)
  const type = response.headers.get('Content-Type') ?? ''
  return type.includes('stream') ? response.blob() : response.json()
}

/** What `initData` gets: a document, JSON text or an enciphered file. */
export async function loadProject(
  value: unknown,
  lookup: ProjectLookup,
  fetcher: Fetcher = (input) => fetch(input),
): Promise<unknown> {
  const visited = new Set<string>()
  for (;;) {
    if (typeof value === 'string' && value.startsWith('http')) {
      return fetchDocument(value, fetcher)
    }
    if (value !== null && typeof value === 'object') return value
    if (typeof value !== 'string' || !value) throw new Error(NO_DATA)
    // A record pointing back at an id already followed would never end.
    if (visited.has(value)) throw new Error(projectMissing(value))
    visited.add(value)
    const record = (await lookup.project(value)) ?? (await lookup.template(value))
    if (!record) throw new Error(projectMissing(value))
    value = record.data
  }
}
