// Deciphering a 1 MiB project file in Chromium: the cipher's wasm module
// (with the copies in and out of its memory that the runtime makes) against
// WebCrypto AES-CBC on the same file, both piece by piece as the format needs
// and as one CBC stream (WebCrypto's best case). Prints medians and ratios.
// usage: node wasm-bench.mjs <paxelon-cipher.wasm> <key hex> <iv hex>
import { createServer } from 'node:http'
import { readFileSync } from 'node:fs'
import { chromium } from 'playwright-core'

const [wasmPath, keyHex, ivHex] = process.argv.slice(2)
if (!wasmPath || !/^[0-9a-f]{32}$/i.test(keyHex ?? '') || !/^[0-9a-f]{32}$/i.test(ivHex ?? '')) {
  console.error('usage: node wasm-bench.mjs <paxelon-cipher.wasm> <key hex> <iv hex>')
  process.exit(1)
}
const wasm = readFileSync(wasmPath)

// WebCrypto needs a secure context: a page served from 127.0.0.1 is one.
const server = createServer((_req, res) => {
  res.writeHead(200, { 'Content-Type': 'text/html' }).end('<!doctype html><title>bench</title>')
})
await new Promise((done) => server.listen(0, '127.0.0.1', done))
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM_PATH ?? '/usr/bin/chromium',
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
  ],
})

try {
  const page = await browser.newPage()
  await page.goto(`http://127.0.0.1:${server.address().port}/`)
  const result = await page.evaluate(
    async ({ wasmBase64, keyHex, ivHex }) => {
      const fromHex = (hex) => Uint8Array.from(hex.match(/../g), (b) => parseInt(b, 16))
      const bytes = Uint8Array.from(atob(wasmBase64), (c) => c.charCodeAt(0))
      const { instance } = await WebAssembly.instantiate(bytes)
      const w = instance.exports
      const call = (operation, input) => {
        w.reset()
        const ptr = w.alloc(input.length) >>> 0
        new Uint8Array(w.memory.buffer, ptr, input.length).set(input)
        const status = w[operation](ptr, input.length)
        if (status !== 0) throw new Error(`${operation} failed with status ${status}`)
        const out = new Uint8Array(w.memory.buffer, w.result_ptr() >>> 0, w.result_len() >>> 0)
        const copy = out.slice()
        w.reset()
        return copy
      }

      const row = '{"id":"sprite_0123456789","name":"柱状图","x":120,"y":80},'
      const plain = new TextEncoder().encode(row.repeat(Math.ceil((1 << 20) / 64)))
      const file = call('encrypt', plain)
      const pieces = []
      for (let at = 0; at < file.length; at += 496) pieces.push(file.subarray(at, at + 496))
      const key = await crypto.subtle.importKey('raw', fromHex(keyHex), 'AES-CBC', false, [
        'decrypt',
      ])
      const iv = fromHex(ivHex)
      const subtle = (data) => crypto.subtle.decrypt({ name: 'AES-CBC', iv }, key, data)

      // Check that all three read the file the same way before timing them.
      const text = new TextDecoder().decode(call('decrypt', file))
      const byPieces = (await Promise.all(pieces.map(subtle))).map((b) => new Uint8Array(b))
      const joined = new Uint8Array(byPieces.reduce((n, b) => n + b.length, 0))
      byPieces.reduce((at, b) => (joined.set(b, at), at + b.length), 0)
      if (text !== new TextDecoder().decode(plain) || text !== new TextDecoder().decode(joined)) {
        throw new Error('wasm and WebCrypto disagree')
      }

      // Each sample runs the operation `batch` times (timer resolution is coarse).
      const median = async (operation, batch, samples = 15) => {
        const rates = []
        for (let s = 0; s < samples; s++) {
          const start = performance.now()
          for (let i = 0; i < batch; i++) await operation()
          const seconds = (performance.now() - start) / 1000
          rates.push((batch * plain.length) / seconds / 1e6)
        }
        rates.sort((a, b) => a - b)
        return rates[rates.length >> 1]
      }
      await median(() => call('decrypt', file), 3, 3) // warm up
      return {
        userAgent: navigator.userAgent,
        size: file.length,
        wasm: await median(() => call('decrypt', file), 4),
        webcryptoPieces: await median(() => Promise.all(pieces.map(subtle)), 4),
        webcryptoStream: await median(() => subtle(file), 16),
      }
    },
    { wasmBase64: wasm.toString('base64'), keyHex, ivHex },
  )
  const { wasm: ours, webcryptoPieces, webcryptoStream } = result
  console.log(result.userAgent.match(/Chrom\w+\/[\d.]+/)?.[0] ?? result.userAgent)
  console.log(`file of ${result.size} bytes, median MB/s of plain text:`)
  console.log(`  wasm decrypt            ${ours.toFixed(0)}`)
  console.log(`  WebCrypto, 496-byte pieces  ${webcryptoPieces.toFixed(0)}`)
  console.log(`  WebCrypto, one stream   ${webcryptoStream.toFixed(0)}`)
  console.log(
    `  ratio ${(ours / webcryptoPieces).toFixed(2)} (same pieces), ` +
      `${(ours / webcryptoStream).toFixed(2)} (one stream) [target >= 0.30]`,
  )
} finally {
  await browser.close()
  server.close()
}
