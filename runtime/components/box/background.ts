const GRADIENT = /linear-gradient\(/i

/**
 * A background style object as the box applies it: a gradient held in
 * `backgroundColor` is drawn as an image, after any image already set.
 */
export function backgroundStyle(background: Record<string, unknown>): Record<string, unknown> {
  const style = { ...background }
  const color = style.backgroundColor
  if (typeof color === 'string' && GRADIENT.test(color)) {
    const image = style.backgroundImage
    style.backgroundImage = typeof image === 'string' && image ? `${image}, ${color}` : color
    delete style.backgroundColor
  }
  return style
}
