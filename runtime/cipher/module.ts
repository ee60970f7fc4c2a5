// The cipher's WebAssembly module (built from cipher/ in C++ and embedded as
// base64 at build time). Prepared once per page when the runtime loads; the
// synchronous helpers below may be used only after `cipherReady` resolves.
import { CIPHER_WASM_BASE64 } from './generated/wasm'

interface CipherExports {
  memory: WebAssembly.Memory
  reset(): void
  alloc(size: number): number
  encrypt(ptr: number, len: number): number
  decrypt(ptr: number, len: number): number
  result_ptr(): number
  result_len(): number
}

/** Why a file could not be deciphered, by the module's status code. */
const REASONS: Record<number, string> = {
  1: '文件长度不是 16 的整数倍',
  2: '填充无效（文件已损坏，或由其他密钥加密）',
  3: '内容不是有效的 UTF-8 文本',
  4: '内存不足',
}

export const DECRYPT_FAILED = '项目文件无法解密'
export const ENCRYPT_FAILED = '项目文件无法加密'
export const MODULE_FAILED = '加密模块加载失败'

let cipher: CipherExports | null = null

function base64ToBytes(base64: string): Uint8Array<ArrayBuffer> {
  const binary = atob(base64)
  const bytes = new Uint8Array(binary.length)
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i)
  return bytes
}

async function instantiate(): Promise<void> {
  try {
    const { instance } = await WebAssembly.instantiate(base64ToBytes(CIPHER_WASM_BASE64))
    cipher = instance.exports as unknown as CipherExports
  } catch (error) {
    throw new Error(`${MODULE_FAILED}：${(error as Error)?.message ?? error}`, { cause: error })
  }
}

/** Resolves when the cipher module is ready; every use of the cipher waits for it. */
export const cipherReady: Promise<void> = instantiate()
// A page that never uses the cipher must not report an unhandled rejection;
// users still receive it when they await `cipherReady`.
cipherReady.catch(() => {})

/** Runs one whole-file operation in the module's memory and copies the result out. */
function run(operation: 'encrypt' | 'decrypt', input: Uint8Array, failure: string) {
  if (!cipher) throw new Error(`${failure}：${MODULE_FAILED}`)
  const wasm = cipher
  wasm.reset()
  try {
    const ptr = wasm.alloc(input.length) >>> 0
    if (ptr === 0) throw new Error(`${failure}：${REASONS[4]}`)
    // Memory may grow inside alloc or the operation: take fresh views after each call.
    new Uint8Array(wasm.memory.buffer, ptr, input.length).set(input)
    const status = wasm[operation](ptr, input.length)
    if (status !== 0) throw new Error(`${failure}：${REASONS[status] ?? `错误 ${status}`}`)
    const start = wasm.result_ptr() >>> 0
    return new Uint8Array(wasm.memory.buffer, start, wasm.result_len() >>> 0).slice()
  } finally {
    wasm.reset()
  }
}

/** Enciphers `text` (as UTF-8) into a project file. Only after `cipherReady`. */
export function encryptText(text: string): Uint8Array<ArrayBuffer> {
  return run('encrypt', new TextEncoder().encode(text), ENCRYPT_FAILED)
}

/**
 * Deciphers a whole project file into its text. Only after `cipherReady`.
 * Throws "项目文件无法解密：<reason>" for a bad length, bad padding (another
 * key) or bytes that are not UTF-8.
 */
export function decryptText(file: Uint8Array): string {
  const plain = run('decrypt', file, DECRYPT_FAILED)
  return new TextDecoder('utf-8', { fatal: true }).decode(plain)
}
