import type { ElementRecord, StyleObject } from '../document'
import { moveGradient } from './gradient'

export type BoxStyle = Record<string, string | number | undefined>

export interface ElementStyleOptions {
  /** Play mode: an animated element also gets its animation's starting fields. */
  play?: boolean
  /** The element sits in a grid page and flows with the grid. */
  grid?: boolean
  /** Cursor of an element with a click event in play mode. */
  cursor?: string | null
}

/** Stacked above everything on its page while selected, so the studio can reach it. */
export const SELECTED_LIFT = 100000

export function num(value: unknown): number {
  return Number(value) || 0
}

/** A positive size in px, else the fallback. */
export function boxSize(value: unknown, fallback: string): string {
  const n = Number(value)
  return n > 0 ? n + 'px' : fallback
}

export function stackLevel(record: { selected?: boolean; zIndex?: unknown }): unknown {
  return record.selected ? SELECTED_LIFT + num(record.zIndex) : record.zIndex
}

interface BoxFields {
  width?: unknown
  height?: unknown
  x?: unknown
  y?: unknown
  angle?: unknown
  opacity?: unknown
  padding?: unknown
  selected?: boolean
  zIndex?: unknown
}

/** Position, size, stacking, rotation, opacity and padding, shared by element and page boxes. */
export function boxGeometry(box: BoxFields, sizeFallback: string): BoxStyle {
  return {
    position: 'absolute',
    width: boxSize(box.width, sizeFallback),
    height: boxSize(box.height, sizeFallback),
    top: num(box.y) + 'px',
    left: num(box.x) + 'px',
    zIndex: stackLevel(box) as number | undefined,
    transform: `rotate(${num(box.angle)}deg)`,
    opacity: ((box.opacity as number | undefined) ?? 100) / 100,
    padding: box.padding as string | undefined,
  }
}

/**
 * The style of a sprite's or group's box. Later fields win: the background,
 * border, shadow and animation timing of the record come after the geometry.
 */
export function elementStyle(
  record: ElementRecord,
  { play = false, grid = false, cursor = null }: ElementStyleOptions = {},
): BoxStyle {
  const style = boxGeometry(record, '80px')
  style.overflow = record.overflow || 'visible'
  style.filter = record.filter || ''
  const anim = record.anim
  Object.assign(
    style,
    moveGradient(record.background),
    record.border as StyleObject,
    record.shadow as StyleObject,
    anim?.options,
  )
  if (play && anim?.name) Object.assign(style, anim.init)
  if (cursor) style.cursor = cursor
  if (grid) Object.assign(style, GRID_MEMBER)
  return style
}

/** A member of a grid page is placed by the grid, not by its coordinates. */
export const GRID_MEMBER = Object.freeze({ position: 'relative', top: 'auto', left: 'auto' })

/** The box's classes; animation classes only play in play mode. */
export function elementClass(record: ElementRecord, play = false): string {
  let name = 'element_sprite'
  if (record.selected) name += ' element_selected'
  if (record.hover) name += ' element_hover'
  if (play && record.anim?.name) name += ' ' + record.anim.name
  return name
}
