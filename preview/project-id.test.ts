import { expect, it } from 'vitest'
import { readProjectId } from './project-id'

const storage = (value: string | null) => ({ getItem: () => value })

it.each([
  ['http://h/preview/index.html#id=A_hash000001', null, 'A_hash000001'],
  ['http://h/preview/index.html?id=A_query00001', null, 'A_query00001'],
  ['http://h/preview/index.html?id=A_query00001#id=A_hash000001', null, 'A_query00001'],
  ['http://h/preview/index.html', '"A_stored0001"', 'A_stored0001'],
  ['http://h/preview/index.html', 'A_plaintext1', 'A_plaintext1'],
  ['http://h/preview/index.html#id=A_hash000001', '"A_stored0001"', 'A_hash000001'],
  ['http://h/preview/index.html', null, ''],
  ['http://h/preview/index.html', '42', ''],
])('%s with stored %s gives %j', (href, stored, id) => {
  expect(readProjectId(href, storage(stored))).toBe(id)
})
