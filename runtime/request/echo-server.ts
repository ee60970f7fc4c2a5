// For tests only: a small HTTP server on 127.0.0.1 that answers requests
// the way real endpoints do (JSON, CORS preflight, slow, failing, non-JSON).
import { createServer, type IncomingMessage, type Server } from 'node:http'

export interface SeenRequest {
  method: string
  url: string
  headers: IncomingMessage['headers']
  body: string
}

export interface EchoServer {
  url: string
  /** Every request except preflights, in arrival order. */
  seen: SeenRequest[]
  /** Answers of "/data…": called with the number of requests of that exact address so far (1 for the first). */
  data: (count: number, url: string) => unknown
  close(): Promise<void>
}

const CORS = {
  'Access-Control-Allow-Origin': '*',
  'Access-Control-Allow-Headers': '*',
  'Access-Control-Allow-Methods': '*',
}

function readBody(req: IncomingMessage): Promise<string> {
  return new Promise((done) => {
    let text = ''
    req.setEncoding('utf8')
    req.on('data', (chunk: string) => (text += chunk))
    req.on('end', () => done(text))
  })
}

/**
 * Routes: "/echo" answers the request it got; "/slow?ms=N" the same after N
 * ms; "/data" answers `data(count, url)`; "/text" plain text; "/error" status 500
 * with a JSON body; "/drop" closes the connection without an answer.
 */
export async function startEchoServer(): Promise<EchoServer> {
  const counts = new Map<string, number>()
  const state: Pick<EchoServer, 'seen' | 'data'> = { seen: [], data: (n) => ({ n }) }
  const server: Server = createServer(async (req, res) => {
    if (req.method === 'OPTIONS') {
      res.writeHead(204, CORS).end()
      return
    }
    const seen: SeenRequest = {
      method: req.method ?? '',
      url: req.url ?? '',
      headers: req.headers,
      body: await readBody(req),
    }
    state.seen.push(seen)
    const { pathname, searchParams } = new URL(seen.url, 'http://x')
    const json = (status: number, value: unknown) =>
      res
        .writeHead(status, { ...CORS, 'Content-Type': 'application/json' })
        .end(JSON.stringify(value))
    if (pathname.endsWith('/slow')) {
      await new Promise((done) => setTimeout(done, Number(searchParams.get('ms') ?? 200)))
      json(200, seen)
    } else if (pathname.endsWith('/data')) {
      const count = (counts.get(seen.url) ?? 0) + 1
      counts.set(seen.url, count)
      json(200, state.data(count, seen.url))
    } else if (pathname.endsWith('/text')) res.writeHead(200, CORS).end('<html>not json</html>')
    else if (pathname.endsWith('/error')) json(500, { error: 'boom' })
    else if (pathname.endsWith('/drop')) req.socket.destroy()
    else json(200, seen)
  })
  await new Promise<void>((done) => server.listen(0, '127.0.0.1', done))
  const address = server.address()
  if (!address || typeof address === 'string') throw new Error('echo server has no address')
  return Object.assign(state, {
    url: `http://127.0.0.1:${address.port}`,
    close: () =>
      new Promise<void>((done) => {
        server.closeAllConnections()
        server.close(() => done())
      }),
  })
}
