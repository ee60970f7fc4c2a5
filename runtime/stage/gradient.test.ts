import { describe, expect, it } from 'vitest'
import { moveGradient } from './gradient'

const gradient = 'linear-gradient(90deg, #fff 0%, #000 100%)'

describe('moveGradient', () => {
  it.each([
    ['a plain colour stays', { backgroundColor: '#123456' }, { backgroundColor: '#123456' }],
    ['a gradient moves', { backgroundColor: gradient }, { backgroundImage: gradient }],
    [
      'a gradient follows an existing image',
      { backgroundColor: gradient, backgroundImage: 'url(a.png)', backgroundSize: 'cover' },
      { backgroundImage: `url(a.png),${gradient}`, backgroundSize: 'cover' },
    ],
    [
      'an empty image counts as none',
      { backgroundColor: gradient, backgroundImage: '' },
      { backgroundImage: gradient },
    ],
    ['nothing gives nothing', undefined, {}],
  ])('%s', (_case, input, expected) => {
    expect(moveGradient(input)).toEqual(expected)
  })

  it('leaves the record untouched', () => {
    const background = { backgroundColor: gradient }
    moveGradient(background)
    expect(background).toEqual({ backgroundColor: gradient })
  })
})
