import { describe, expect, it } from 'vitest'
import { reactive } from 'vue'
import { handleOptions } from './options'

const query = reactive({ data: { city: '北京' } })
const refs: Record<string, unknown> = {
  GD_text00000: 'abc',
  GD_number000: 12,
  GD_query: query,
  GD_empty0000: '',
  GD_list00000: reactive([1, 2]),
}
const resolve = (ref: string) => (ref in refs ? refs[ref] : ref)

describe('handleOptions', () => {
  it('returns the options themselves when there is no placeholder', () => {
    const options = { title: 'plain' }
    expect(handleOptions(options, resolve)).toBe(options)
  })

  it('replaces text and numbers inside JSON texts; unmatched ones by their inner text', () => {
    const options = { title: '${GD_text00000}', sub: 'n=${GD_number000}', a: '${other}' }
    expect(handleOptions(options, resolve)).toEqual({ title: 'abc', sub: 'n=12', a: 'other' })
  })

  it('an empty resolution leaves the placeholder in place', () => {
    expect(handleOptions({ t: '${GD_empty0000}' }, resolve)).toEqual({ t: '${GD_empty0000}' })
  })

  it('replaces every occurrence, a reactive list by its JSON text', () => {
    const options = { a: '${GD_text00000}-${GD_text00000}', b: 'x${GD_list00000}' }
    expect(handleOptions(options, resolve)).toEqual({ a: 'abc-abc', b: 'x[1,2]' })
  })

  it('the URL-parameter object breaks the JSON text, so the options are unusable', () => {
    expect(() => handleOptions({ title: '${GD_query}' }, resolve)).toThrow(SyntaxError)
  })
})
