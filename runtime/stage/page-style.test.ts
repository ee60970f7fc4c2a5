import { describe, expect, it } from 'vitest'
import type { PageRecord } from '../document'
import { pageStyle } from './page-style'
import { stageStyle } from './stage-style'

const page = (fields: Partial<PageRecord> = {}) =>
  ({
    id: 'p',
    name: 'vx-module',
    type: 'content',
    title: 'p',
    x: 0,
    y: 0,
    components: [],
    ...fields,
  }) as PageRecord
const design = { width: 1920, height: 1080 }

describe('pageStyle', () => {
  it('sizes a free page by its content unless it has a size', () => {
    expect(pageStyle(page({ x: 5, y: 6 }), design)).toMatchObject({
      position: 'absolute',
      width: 'auto',
      height: 'auto',
      top: '6px',
      left: '5px',
      transform: 'rotate(0deg)',
      opacity: 1,
    })
    expect(pageStyle(page({ width: 300, zIndex: 2, selected: true }), design)).toMatchObject({
      width: '300px',
      zIndex: 100002,
    })
  })

  it.each([
    [
      'rows set: the design height, scrolling',
      { type: 'grid', colums: '1fr 1fr', rows: '100px 100px' },
      {
        position: 'fixed',
        display: 'grid',
        overflow: 'auto',
        gridTemplateColumns: '1fr 1fr',
        gridTemplateRows: '100px 100px',
        gridTemplateAreas: 'none',
        width: '1920px',
        height: '1080px',
      },
    ],
    [
      'no rows: grows up to the design height',
      { type: 'grid', colums: 'repeat(3, 1fr)', areas: '"a b c"' },
      {
        overflow: 'hidden auto',
        gridTemplateRows: 'none',
        gridTemplateAreas: '"a b c"',
        maxHeight: '1080px',
      },
    ],
  ])('grid page, %s', (_case, layout, expected) => {
    const style = pageStyle(page({ layout: layout as PageRecord['layout'] }), design)
    expect(style).toMatchObject(expected)
    if (!('rows' in layout)) expect(style).not.toHaveProperty('height')
  })
})

describe('stageStyle', () => {
  it('takes the design size, the transform and the project background', () => {
    expect(
      stageStyle(design, 'scale(0.5,1)', { backgroundColor: 'linear-gradient(#000, #fff)' }),
    ).toEqual({
      position: 'absolute',
      width: '1920px',
      height: '1080px',
      top: 0,
      left: 0,
      transformOrigin: '0 0',
      transform: 'scale(0.5,1)',
      zIndex: 0,
      userSelect: 'none',
      overflow: 'hidden',
      backgroundImage: 'linear-gradient(#000, #fff)',
    })
    expect(stageStyle({ width: 0, height: 0 }, '', {})).toMatchObject({
      width: '100%',
      height: '100%',
    })
  })
})
