import type { StyleObject } from '../document'

const LINEAR_GRADIENT = /linear-gradient\(/i

/**
 * A background style object as the box uses it: a `backgroundColor` holding a
 * linear gradient cannot paint as a colour, so it moves into
 * `backgroundImage`, after an image already there.
 */
export function moveGradient(background: StyleObject | null | undefined): StyleObject {
  if (!background) return {}
  const color = background.backgroundColor
  if (typeof color !== 'string' || !LINEAR_GRADIENT.test(color)) return background
  const rest = { ...background }
  delete rest.backgroundColor
  const image = rest.backgroundImage
  rest.backgroundImage = image ? `${image},${color}` : color
  return rest
}
