import { describe, expect, it } from 'vitest'
import type { ElementRecord } from '../document'
import { elementClass, elementStyle } from './element-style'

const sprite = (fields: Partial<ElementRecord> = {}) =>
  ({
    id: 's',
    mid: 'p',
    gpid: null,
    name: 'vx-text',
    type: 'text',
    title: 't',
    x: 10,
    y: 20,
    width: 100,
    height: 50,
    zIndex: 5,
    angle: 15,
    opacity: 80,
    padding: '2px',
    filter: '',
    background: {},
    border: {},
    shadow: {},
    anim: {},
    ...fields,
  }) as ElementRecord

describe('elementStyle', () => {
  it('lays the geometry out in order, then the style objects', () => {
    const style = elementStyle(
      sprite({
        background: { backgroundColor: 'linear-gradient(90deg, #fff 0%, #000 100%)' },
        border: { borderWidth: '1px', borderStyle: 'solid' },
        shadow: { boxShadow: '0 0 2px red' },
        anim: { options: { animationDuration: '2s' } },
      }),
    )
    expect(style).toEqual({
      position: 'absolute',
      width: '100px',
      height: '50px',
      top: '20px',
      left: '10px',
      zIndex: 5,
      transform: 'rotate(15deg)',
      opacity: 0.8,
      padding: '2px',
      overflow: 'visible',
      filter: '',
      backgroundImage: 'linear-gradient(90deg, #fff 0%, #000 100%)',
      borderWidth: '1px',
      borderStyle: 'solid',
      boxShadow: '0 0 2px red',
      animationDuration: '2s',
    })
    expect(Object.keys(style).slice(0, 11)).toEqual([
      'position',
      'width',
      'height',
      'top',
      'left',
      'zIndex',
      'transform',
      'opacity',
      'padding',
      'overflow',
      'filter',
    ])
  })

  it.each([
    ['width 0 is drawn 80 px wide', { width: 0 }, { width: '80px' }],
    ['a selected element is lifted', { selected: true, zIndex: 5 }, { zIndex: 100005 }],
    [
      'overflow and filter pass through',
      { overflow: 'hidden', filter: 'blur(1px)' },
      { overflow: 'hidden', filter: 'blur(1px)' },
    ],
    ['a later style object wins', { border: { padding: '9px' } }, { padding: '9px' }],
    [
      'absent angle and opacity',
      { angle: undefined, opacity: undefined },
      { transform: 'rotate(0deg)', opacity: 1 },
    ],
  ])('%s', (_case, fields, expected) => {
    expect(elementStyle(sprite(fields as Partial<ElementRecord>))).toMatchObject(expected)
  })

  it('adds the animation start only in play mode, the cursor, and grid placement last', () => {
    const record = sprite({ anim: { name: 'anim_float', init: { opacity: 0 } } })
    expect(elementStyle(record).opacity).toBe(0.8)
    const play = elementStyle(record, { play: true, grid: true, cursor: 'pointer' })
    expect(play).toMatchObject({ opacity: 0, cursor: 'pointer' })
    expect(play).toMatchObject({ position: 'relative', top: 'auto', left: 'auto' })
  })
})

describe('elementClass', () => {
  it.each([
    [{}, false, 'element_sprite'],
    [{ selected: true, hover: true }, false, 'element_sprite element_selected element_hover'],
    [{ anim: { name: 'anim_flash' } }, false, 'element_sprite'],
    [{ anim: { name: 'anim_flash' } }, true, 'element_sprite anim_flash'],
  ])('%j in play mode %s', (fields, play, expected) => {
    expect(elementClass(sprite(fields as Partial<ElementRecord>), play)).toBe(expected)
  })
})
