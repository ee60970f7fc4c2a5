import { describe, expect, it } from 'vitest'
import { TAB_DEFAULTS, tabContentStyle, tabIconStyle } from './tab-style'

describe('tab styles', () => {
  const options = { color: '#fff', a_color: '#f00', a_fontSize: '', fontSize: '20px', margin: null }

  it('takes set options over the defaults', () => {
    expect(tabContentStyle(options, false)).toEqual({
      ...TAB_DEFAULTS,
      color: '#fff',
      fontSize: '20px',
    })
  })

  it('takes "a_" options first for the selected tab', () => {
    expect(tabContentStyle(options, true)).toMatchObject({ color: '#f00', fontSize: '20px' })
    expect(tabContentStyle({}, true)).toEqual(TAB_DEFAULTS)
  })

  it('makes the picture style from the "icon_" options', () => {
    expect(tabIconStyle({ icon_width: '20px', icon_: 'x', color: 'red' })).toEqual({
      width: '20px',
    })
  })
})
