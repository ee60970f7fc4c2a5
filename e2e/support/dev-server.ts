// A Vite dev server over the repository on 127.0.0.1, so a test page can
// import runtime modules straight from source (`await import('/runtime/index.ts')`).
import { createServer, type ViteDevServer } from 'vite'
import vue from '@vitejs/plugin-vue'
import { resolve } from 'node:path'

export const REPO_ROOT = resolve(import.meta.dirname, '../..')

const PREBUNDLED = [
  'vue',
  'dayjs',
  'echarts/core',
  'echarts/charts',
  'echarts/components',
  'echarts/renderers',
  'dompurify',
  'dexie',
]

export interface DevServer {
  url: string
  close(): Promise<void>
}

export async function startDevServer(): Promise<DevServer> {
  const server: ViteDevServer = await createServer({
    root: REPO_ROOT,
    configFile: false,
    plugins: [vue()],
    logLevel: 'error',
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false },
    // Dependencies are bundled once at start so no page reloads mid-test;
    // CommonJS packages (dayjs) must be listed to be served as modules.
    optimizeDeps: { noDiscovery: true, include: PREBUNDLED },
  })
  await server.listen()
  const address = server.httpServer?.address()
  if (!address || typeof address === 'string') throw new Error('dev server has no address')
  return {
    url: `http://127.0.0.1:${address.port}`,
    close: () => server.close(),
  }
}
