import { isPlainObject } from '../../document'
import { moveGradient } from '../../stage/gradient'

/** The element's current size, as the element box offers it. */
export interface BoxRect {
  width: number
  height: number
}

const int = (value: unknown): number => {
  const n = parseInt(String(value), 10)
  return Number.isNaN(n) ? 0 : n
}

/** "50%" of the element, a number as it is, anything else read as an integer. */
function length(value: unknown, whole: number): number {
  if (typeof value === 'string' && value.trim().endsWith('%')) {
    return Math.trunc((parseFloat(value) * whole) / 100) || 0
  }
  if (typeof value === 'number') return value
  return int(value)
}

/**
 * Style of one box item: background, size in px (percentages of the
 * element), place by name ("left", "center", "right" / "top", "middle",
 * "bottom") or offset, then rotation and scale when they are not 0.
 */
export function boxItemStyle(entry: unknown, rect: BoxRect): Record<string, unknown> {
  const item = isPlainObject(entry) ? entry : {}
  const style: Record<string, unknown> = { position: 'absolute' }
  const { background } = item
  if (isPlainObject(background)) Object.assign(style, moveGradient(background))
  else if (typeof background === 'string') style.background = background

  const width = length(item.width, rect.width)
  const height = length(item.height, rect.height)

  if (item.x === 'left') style.left = '0px'
  else if (item.x === 'center') style.left = Math.trunc(rect.width / 2 - width / 2) + 'px'
  else if (item.x === 'right') style.right = '0px'
  else style.left = int(item.x) + 'px'

  if (item.y === 'top') style.top = '0px'
  else if (item.y === 'middle') style.top = Math.trunc(rect.height / 2 - height / 2) + 'px'
  else if (item.y === 'bottom') style.bottom = '0px'
  else style.top = int(item.y) + 'px'

  const rotate = int(item.rotate)
  const scale = int(item.scale)
  const transform = (rotate ? `rotate(${rotate}deg) ` : '') + (scale ? `scale(${scale}) ` : '')
  if (transform) style.transform = transform

  style.width = width + 'px'
  style.height = height + 'px'
  return style
}
