// The cipher interface with the real WebAssembly module, checked against
// Node's OpenSSL-backed AES as an implementation we did not write.
import { createCipheriv } from 'node:crypto'
import { describe, expect, it } from 'vitest'
import { CIPHER_IV_HEX, CIPHER_KEY_HEX } from './generated/wasm'
import { cipherReady, copyData, decrypt, decryptText, encrypt, encryptText } from './index'

/** The file format done with OpenSSL: 480-byte pieces, each restarting at the IV. */
function opensslFile(plain: Uint8Array, keyHex = CIPHER_KEY_HEX, ivHex = CIPHER_IV_HEX) {
  const parts: Buffer[] = []
  let offset = 0
  do {
    const piece = plain.subarray(offset, offset + 480)
    const aes = createCipheriv('aes-128-cbc', Buffer.from(keyHex, 'hex'), Buffer.from(ivHex, 'hex'))
    parts.push(aes.update(piece), aes.final())
    offset += 480
  } while (offset < plain.length)
  return new Uint8Array(Buffer.concat(parts))
}

async function bytesOf(blob: Blob) {
  return new Uint8Array(await blob.arrayBuffer())
}

// 479 ASCII bytes, then "灿" across the first piece boundary, then more pieces.
const document = {
  id: 'A_0123456789',
  pad: 'a'.repeat(479 - '{"id":"A_0123456789","pad":"","title":"'.length),
  title: '灿烂的销售大屏',
  modules: [{ id: 'default', title: '首页', n: 1.5 }],
  note: '数据'.repeat(300),
}

describe('encrypt', () => {
  it.each([
    [10, 16],
    [16, 32],
    [480, 496],
    [481, 512],
    [960, 992],
  ])('a text of %i bytes gives a file of %i bytes', async (length, size) => {
    expect((await encrypt('x'.repeat(length))).size).toBe(size)
  })

  it('writes exactly the pieces OpenSSL writes, the same every time', async () => {
    const text = JSON.stringify(document)
    expect(text.indexOf('灿')).toBe(479)
    const expected = opensslFile(new TextEncoder().encode(text))
    expect(await bytesOf(await encrypt(document))).toEqual(expected)
    expect(await bytesOf(await encrypt(text))).toEqual(expected)
  })

  it('rejects a value that cannot be written as JSON', async () => {
    const cycle: Record<string, unknown> = {}
    cycle.self = cycle
    await expect(encrypt(undefined)).rejects.toThrow('数据格式无效')
    await expect(encrypt(cycle)).rejects.toThrow('数据格式无效')
  })
})

describe('decrypt', () => {
  it('returns an equal document from an enciphered file', async () => {
    expect(await decrypt(await encrypt(document))).toEqual(document)
    expect(await decrypt(new Blob([opensslFile(new TextEncoder().encode('[1,"二"]'))]))).toEqual([
      1,
      '二',
    ])
  })

  it('parses text, returns a plain object itself, and null for anything else', async () => {
    expect(await decrypt('{"a":[1,2]}')).toEqual({ a: [1, 2] })
    const plain = { a: 1 }
    expect(await decrypt(plain)).toBe(plain)
    for (const other of [[1], 5, null, undefined, () => ({}), new Map()]) {
      expect(await decrypt(other)).toBeNull()
    }
  })

  it.each([
    ['text that is not JSON', () => 'not json', '数据格式无效'],
    ['an enciphered text that is not JSON', () => encrypt('not json'), '数据格式无效'],
    ['a length that is not a multiple of 16', () => new Blob([new Uint8Array(17)]), '文件长度'],
    ['an empty file', () => new Blob([]), '文件长度'],
    [
      'a file made with another key',
      () => new Blob([opensslFile(new TextEncoder().encode('{}'), '00'.repeat(16))]),
      '填充无效',
    ],
    [
      'bytes that are not UTF-8',
      () => new Blob([opensslFile(new Uint8Array([0x7b, 0xff, 0x7d]))]),
      'UTF-8',
    ],
  ])('rejects %s', async (_name, make, text) => {
    const error = await decrypt(await make()).catch((e: Error) => e)
    expect(error).toBeInstanceOf(Error)
    expect(error.message).toContain(text)
    if (text !== '数据格式无效') expect(error.message).toMatch(/^项目文件无法解密：/)
  })
})

describe('copyData', () => {
  it('gives nothing for nothing', async () => {
    expect(await copyData(undefined)).toBeNull()
    expect(await copyData('')).toBeNull()
  })

  it('copies an enciphered project under a new "A_" id with the fields written over it', async () => {
    const copy = await copyData(await encrypt(document), { title: '副本' })
    expect(copy?.id).toMatch(/^A_[0-9a-zA-Z_-]{10}$/)
    expect(copy?.id).not.toBe(document.id)
    expect(copy?.data).toEqual({ ...document, id: copy?.id, title: '副本' })
  })

  it('leaves a plain object given to it unchanged', async () => {
    const source = { id: 'A_0123456789', title: '模板' }
    const copy = await copyData(source)
    expect(source).toEqual({ id: 'A_0123456789', title: '模板' })
    expect(copy?.data).toEqual({ id: copy?.id, title: '模板' })
  })

  it('rejects a value that holds no document', async () => {
    await expect(copyData('[1,2]')).rejects.toThrow('数据格式无效')
    await expect(copyData(42)).rejects.toThrow('数据格式无效')
  })
})

describe('synchronous helpers after cipherReady', () => {
  it('round-trip text through the module', async () => {
    await cipherReady
    const text = '灿'.repeat(1000)
    expect(decryptText(encryptText(text))).toBe(text)
    expect(encryptText('')).toHaveLength(16)
  })
})
