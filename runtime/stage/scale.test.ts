import { afterEach, describe, expect, it } from 'vitest'
import { getDomRect, getParentSize, getScale, stageTransform } from './scale'

function box(width: number, height: number, parent: Element = document.body): HTMLElement {
  const el = document.createElement('div')
  parent.append(el)
  el.getBoundingClientRect = () => ({ width, height }) as DOMRect
  Object.defineProperty(el, 'clientWidth', { value: width })
  Object.defineProperty(el, 'clientHeight', { value: height })
  return el
}

afterEach(() => {
  document.body.innerHTML = ''
})

describe('getDomRect', () => {
  it('takes the target, else the first sized parent below the body, else the window', () => {
    const outer = box(300, 200)
    const inner = box(0, 50, outer)
    inner.id = 'inner'
    expect(getDomRect(inner)).toMatchObject({ width: 300, height: 200 })
    expect(getDomRect('#inner')).toMatchObject({ width: 300, height: 200 })
    expect(getDomRect(box(120, 80))).toMatchObject({ width: 120, height: 80 })
    expect(getDomRect(box(0, 0))).toEqual({ width: window.innerWidth, height: window.innerHeight })
    expect(getDomRect(null)).toBeUndefined()
  })
})

describe('getParentSize', () => {
  it('measures the first sized parent, else the window outer size', () => {
    const outer = box(400, 300)
    const middle = box(0, 0, outer)
    expect(getParentSize(box(10, 10, middle))).toEqual({ width: 400, height: 300, ratio: 0.75 })
    const lone = box(10, 10)
    const { outerWidth, outerHeight } = window
    expect(getParentSize(lone)).toEqual({
      width: outerWidth,
      height: outerHeight,
      ratio: outerHeight / outerWidth,
    })
  })
})

describe('scale and transform', () => {
  const design = { width: 1920, height: 1080 }

  it('fits 1920 × 1080 into 960 × 1080', () => {
    expect(getScale(box(960, 1080), design)).toEqual({ value: 0.5, h: 1, w: 0.5 })
  })

  it.each([
    [
      'auto, free height',
      true,
      'auto',
      { value: 0.5, h: 1, w: 0.5 },
      'scale(0.5)  translateY(540px)',
    ],
    [
      'auto, free width',
      true,
      'auto',
      { value: 0.5, h: 0.5, w: 1 },
      'scale(0.5)  translateX(960px)',
    ],
    ['fill', true, 'fill', { value: 0.5, h: 1, w: 0.5 }, 'scale(0.5,1)'],
    ['none', true, 'none', { value: 0.5, h: 1, w: 0.5 }, ''],
    ['scaling off', false, 'auto', { value: 0.5, h: 1, w: 0.5 }, ''],
    ['scaling off, fill', false, 'fill', { value: 0.5, h: 1, w: 0.5 }, ''],
  ])('%s', (_case, on, mode, factors, expected) => {
    expect(stageTransform(on, mode, design, factors)).toBe(expected)
  })
})
