// The embeddable player's loading rules: only an absolute http(s) address is
// fetched, as a project file when the server says it is a stream, else as JSON.
import { NO_DATA, request, type Fetcher } from '../fetch-project'

const pageFetch: Fetcher = (input) => fetch(input)

export async function fetchEmbeddedProject(
  data: unknown,
  fetcher: Fetcher = pageFetch,
): Promise<unknown> {
  if (typeof data === 'string' && data.startsWith('http')) {
    const response = await request(data, fetcher)
    const type = response.headers.get('Content-Type') ?? ''
    return type.includes('stream') ? response.blob() : response.json()
  }
  if (data !== null && typeof data === 'object' && !Array.isArray(data)) return data
  throw new Error(NO_DATA)
}
