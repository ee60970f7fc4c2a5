import { describe, expect, it } from 'vitest'
import { columnLayout, defaultListOptions, listLayout } from './list-style'

describe('listLayout', () => {
  it('gives 29 px rows with the defaults and the zebra style only when zebra is on', () => {
    const layout = listLayout(defaultListOptions())
    expect(layout.row).toEqual({
      height: '29px',
      lineHeight: '29px',
      fontSize: '14px',
      color: '#ffffff',
      backgroundColor: 'rgba(0, 0, 0, 0.3)',
    })
    expect(layout.header).toEqual(layout.row)
    expect(layout.zebra).toBe(layout.row)
    expect([layout.rowHeight, layout.rows, layout.moveRows]).toEqual([30, 3, 3])
  })

  it('lays header and zebra options over the row style', () => {
    const layout = listLayout({
      rowHeight: '40',
      color: '#111',
      headerColor: '#222',
      headerBgColor: 'red',
      zebra: true,
      zebraSize: '20px',
    })
    expect(layout.row).toMatchObject({ height: '39px', color: '#111' })
    expect(layout.header).toMatchObject({ color: '#222', backgroundColor: 'red', fontSize: '14px' })
    expect(layout.zebra).toMatchObject({ color: '#111', fontSize: '20px' })
  })
})

describe('columnLayout', () => {
  it('splits widths and alignments at ",", "，" and ";"', () => {
    expect(columnLayout({ spsWidth: '80，x;120', spsAlign: 'left, center' }, 4)).toEqual([
      { flex: '0 0 80px', width: '80px', textAlign: 'left' },
      { flex: '1 1 0', textAlign: 'center' },
      { flex: '0 0 120px', width: '120px' },
      { flex: '1 1 0' },
    ])
  })
})
