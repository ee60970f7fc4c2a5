import { describe, expect, it } from 'vitest'
import { gradientCoords, toPaletteColor } from './gradient'
import { halveLightness } from './lightness'

const t = (d: number) => Math.tan((d * Math.PI) / 180)

describe('gradientCoords', () => {
  it.each([
    [0, [0, 1, 0, 0]],
    [30, [0, 1, t(30), 0]],
    [45, [0, 1, 1, 0]],
    [60, [0, 1, 1, t(30)]],
    [90, [0, 0, 1, 0]],
    [100, [0, 0, 1, t(35)]],
    [135, [0, 0, 1, 1]],
    [150, [0, 0, t(30), 1]],
    [180, [0, 0, 0, 1]],
    [200, [1, 0, t(25), 1]],
    [225, [1, 0, 1, 1]],
    [250, [1, 0, 0, t(20)]],
    [270, [1, 0, 0, 1]],
    [315, [1, 1, 1, t(-45)]],
    [325, [1, 1, 0, 0]],
    [340, [1, 1, t(20), 1]],
    [360, [0, 0, 0, 1]],
    [-10, [0, 0, 0, 1]],
    [NaN, [0, 0, 0, 1]],
  ])('%s deg', (angle, coords) => {
    gradientCoords(angle).forEach((value, i) => expect(value).toBeCloseTo(coords[i], 10))
  })
})

describe('toPaletteColor', () => {
  it.each([
    ['#ff0000'],
    ['rgba(1, 2, 3, 0.5)'],
    ['linear-gradient(90deg, #fff 0%)'],
    ['not a colour'],
    [42],
    [{ rotate: 90 }],
  ])('keeps %j as it is', (entry) => {
    expect(toPaletteColor(entry)).toEqual(entry)
  })

  it('reads stops whose colours hold commas', () => {
    const gradient = toPaletteColor(
      'linear-gradient(180deg, rgba(0, 0, 0, 0.5) 10%, rgb(255,255,255) 50%, #123 100%)',
    ) as any
    expect([gradient.x, gradient.y, gradient.x2, gradient.y2]).toEqual([0, 0, 0, 1])
    expect(gradient.colorStops).toEqual([
      { offset: 0.1, color: 'rgba(0, 0, 0, 0.5)' },
      { offset: 0.5, color: 'rgb(255,255,255)' },
      { offset: 1, color: '#123' },
    ])
  })

  it('pairs a single colour with its darker self, offsets 0 and 1', () => {
    const gradient = toPaletteColor({ colors: '#33DCB2' }) as any
    expect([gradient.x, gradient.y, gradient.x2, gradient.y2]).toEqual([0, 1, 0, 0])
    expect(gradient.colorStops).toEqual([
      { offset: 0, color: '#33DCB2' },
      { offset: 1, color: halveLightness('#33DCB2') },
    ])
  })

  it('spreads offsets evenly and takes given ones', () => {
    const spread = toPaletteColor({ colors: ['#000', '#111', '#222'], rotate: 45 }) as any
    expect(spread.colorStops.map((s: any) => s.offset)).toEqual([0, 0.5, 1])
    const given = toPaletteColor({ colors: ['#000', '#111'], offsets: [0.2, 0.8] }) as any
    expect(given.colorStops.map((s: any) => s.offset)).toEqual([0.2, 0.8])
  })

  it.each([
    ['h', [0, 0, 1, 0]],
    ['v', [0, 0, 0, 1]],
  ])('direction %s ignores the angle', (direction, coords) => {
    const gradient = toPaletteColor({ colors: ['#000', '#fff'], rotate: 45, direction }) as any
    expect([gradient.x, gradient.y, gradient.x2, gradient.y2]).toEqual(coords)
  })
})

describe('halveLightness', () => {
  it.each([
    ['#ffffff', 'hsl(0, 0%, 50%)'],
    ['#ff0000', 'hsl(0, 100%, 25%)'],
    ['#f00', 'hsl(0, 100%, 25%)'],
    ['#0000ff80', 'hsla(240, 100%, 25%, 0.502)'],
    ['rgb(0, 255, 0)', 'hsl(120, 100%, 25%)'],
    ['rgba(0, 0, 0, 0.5)', 'hsla(0, 0%, 0%, 0.5)'],
    ['red', 'red'],
  ])('%s -> %s', (color, expected) => {
    expect(halveLightness(color)).toBe(expected)
  })
})
