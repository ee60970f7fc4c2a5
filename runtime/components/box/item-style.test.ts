import { describe, expect, it } from 'vitest'
import { boxItemStyle } from './item-style'

const rect = { width: 200, height: 100 }

describe('boxItemStyle', () => {
  it.each([
    [
      'percent sizes centred',
      { width: '25%', height: '33%', x: 'center', y: 'middle' },
      { left: '75px', top: '33px', width: '50px', height: '33px' },
    ],
    [
      'numbers and integer texts',
      { width: 20.5, height: '40px', x: '12.9', y: 7 },
      { left: '12px', top: '7px', width: '20.5px', height: '40px' },
    ],
    [
      'sides by name',
      { width: 10, height: 10, x: 'right', y: 'bottom' },
      { right: '0px', bottom: '0px' },
    ],
    ['left and top by name', { x: 'left', y: 'top' }, { left: '0px', top: '0px' }],
    [
      'unreadable values as 0',
      { width: 'wide', x: 'somewhere' },
      { left: '0px', top: '0px', width: '0px', height: '0px' },
    ],
  ])('%s', (_name, entry, expected) => {
    expect(boxItemStyle(entry, rect)).toMatchObject({ position: 'absolute', ...expected })
  })

  it.each([
    [{ rotate: 45, scale: 2 }, 'rotate(45deg) scale(2) '],
    [{ rotate: '-30.7' }, 'rotate(-30deg) '],
    [{ scale: 3 }, 'scale(3) '],
    [{ rotate: 0, scale: 0.5 }, undefined],
  ])('transform of %j', (entry, transform) => {
    expect(boxItemStyle(entry, rect).transform).toBe(transform)
  })

  it('applies a background object with its gradient as an image, or a shorthand text', () => {
    const gradient = 'linear-gradient(90deg, #fff 0%, #000 100%)'
    expect(boxItemStyle({ background: { backgroundColor: gradient } }, rect)).toMatchObject({
      backgroundImage: gradient,
    })
    expect(boxItemStyle({ background: 'red url(a.png)' }, rect).background).toBe('red url(a.png)')
  })
})

describe('box item background', () => {
  it('moves a gradient colour after an existing image', () => {
    const gradient = 'linear-gradient(0deg, red 0%, blue 100%)'
    const background = { backgroundColor: gradient, backgroundImage: 'url(a.png)' }
    expect(boxItemStyle({ background }, rect)).toMatchObject({
      backgroundImage: `url(a.png),${gradient}`,
    })
    expect(boxItemStyle({ background }, rect)).not.toHaveProperty('backgroundColor')
    expect(boxItemStyle({ background: { backgroundColor: '#123' } }, rect)).toMatchObject({
      backgroundColor: '#123',
    })
  })
})
