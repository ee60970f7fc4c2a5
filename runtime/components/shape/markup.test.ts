import { describe, expect, it } from 'vitest'
import { SVG_ERROR, SVG_PLACEHOLDER } from './drawings'
import { shapeMarkup } from './markup'

// What the sanitiser keeps and drops is checked in Chromium (e2e/components.test.ts):
// happy-dom's parser does not build SVG the way browsers do.
describe('shapeMarkup', () => {
  it('shows the placeholder without data', () => {
    expect(shapeMarkup('')).toBe(SVG_PLACEHOLDER)
    expect(shapeMarkup(undefined)).toBe(SVG_PLACEHOLDER)
    expect(shapeMarkup(null)).toBe(SVG_PLACEHOLDER)
  })

  it.each([['<div>hi</div>'], ['svg'], ['<svg>'], ['  '], [42], ['<img src=x onerror=alert(1)>']])(
    'shows the error drawing for %j',
    (data) => {
      expect(shapeMarkup(data)).toBe(SVG_ERROR)
    },
  )
})
