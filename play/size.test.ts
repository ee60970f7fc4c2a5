import { expect, it } from 'vitest'
import { boxSize } from './size'

it.each([
  ['960px', '960px'],
  ['100%', '100%'],
  ['calc(100% - 2px)', 'calc(100% - 2px)'],
  [540, '540px'],
  ['540.7', '540px'],
  ['12em', '12px'],
  ['auto', undefined],
  ['', undefined],
  [undefined, undefined],
])('box size %j is %j', (value, size) => {
  expect(boxSize(value)).toBe(size)
})
