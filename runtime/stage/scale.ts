// Fitting the design size into the container.

export interface Rect {
  width: number
  height: number
}

export interface ScaleFactors {
  value: number
  h: number
  w: number
}

export interface ParentSize {
  width: number
  height: number
  ratio: number
}

function resolveTarget(target: Element | string | null | undefined): Element | null {
  if (!target) return null
  if (typeof target === 'string') return document.querySelector(target)
  return target
}

/**
 * The first box with a real size, walking up from the target until the body;
 * the window's inner size when none has one. No target: undefined.
 */
export function getDomRect(target: Element | string | null | undefined): Rect | undefined {
  if (!target) return undefined
  let el = resolveTarget(target)
  while (el && el !== document.body) {
    const rect = el.getBoundingClientRect()
    if (rect.width > 0 && rect.height > 0) return rect
    el = el.parentElement
  }
  return { width: window.innerWidth, height: window.innerHeight }
}

/** Size and height-to-width ratio of the first sized parent; the window's outer size otherwise. */
export function getParentSize(element: Element | null | undefined): ParentSize {
  let el = element?.parentElement ?? null
  while (el && el !== document.body) {
    if (el.clientWidth > 0 && el.clientHeight > 0) {
      return {
        width: el.clientWidth,
        height: el.clientHeight,
        ratio: el.clientHeight / el.clientWidth,
      }
    }
    el = el.parentElement
  }
  const width = window.outerWidth
  const height = window.outerHeight
  return { width, height, ratio: height / width }
}

export function getScale(target: Element | string | null | undefined, size: Rect): ScaleFactors {
  const rect = getDomRect(target) ?? { width: window.innerWidth, height: window.innerHeight }
  const h = rect.height / size.height
  const w = rect.width / size.width
  return { value: Math.min(h, w), h, w }
}

/** The stage's CSS transform; empty when scaling is off or the mode shows the design as is. */
export function stageTransform(
  scaleOn: boolean,
  mode: string | undefined,
  size: Rect,
  { value, h, w }: ScaleFactors,
): string {
  if (!scaleOn) return ''
  if (mode === 'auto') {
    if (w > h) return `scale(${value})  translateX(${(size.width * (w - h)) / 2 / value}px)`
    return `scale(${value})  translateY(${(size.height * (h - w)) / 2 / value}px)`
  }
  if (mode === 'fill') return `scale(${w},${h})`
  return ''
}
