import type { PageRecord, StyleObject } from '../document'
import { boxGeometry, num, type BoxStyle } from './element-style'
import { moveGradient } from './gradient'

export interface DesignSize {
  width: number
  height: number
}

export function isGridPage(page: PageRecord): boolean {
  return page.layout?.type === 'grid'
}

/**
 * The style of a page box. A grid page lays its members out by CSS grid
 * within the design size when it has no size of its own; without rows it
 * grows with its content up to that height and scrolls beyond.
 */
export function pageStyle(page: PageRecord, design: DesignSize): BoxStyle {
  const anim = page.anim as { options?: StyleObject } | undefined
  const style: BoxStyle = boxGeometry(page, 'auto')
  Object.assign(
    style,
    page.border as StyleObject | undefined,
    moveGradient(page.background as StyleObject | undefined),
    page.shadow as StyleObject | undefined,
    anim?.options,
  )
  const layout = page.layout
  if (!layout || layout.type !== 'grid') return style
  style.position = 'fixed'
  style.display = 'grid'
  style.overflow = layout.rows ? 'auto' : 'hidden auto'
  style.gridTemplateColumns = layout.colums || 'none'
  style.gridTemplateRows = layout.rows || 'none'
  style.gridTemplateAreas = layout.areas || 'none'
  if (style.width === 'auto') style.width = num(design.width) + 'px'
  if (style.height === 'auto') style.height = num(design.height) + 'px'
  if (!layout.rows) {
    style.maxHeight = style.height
    delete style.height
  }
  return style
}
