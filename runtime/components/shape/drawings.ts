// Built-in drawings of the shape component; `currentColor` takes the
// component's `color` option.

/** Shown while the shape has no markup. */
export const SVG_PLACEHOLDER =
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 96 40">' +
  '<text x="48" y="30" text-anchor="middle" font-family="Arial, sans-serif" font-size="28"' +
  ' font-weight="bold" fill="currentColor">SVG</text></svg>'

/** Shown when the markup is not an SVG drawing. */
export const SVG_ERROR =
  '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 80 32">' +
  '<text x="40" y="22" text-anchor="middle" font-family="Arial, sans-serif" font-size="18"' +
  ' fill="currentColor">error</text></svg>'
