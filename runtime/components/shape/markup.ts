import DOMPurify from 'dompurify'
import { SVG_ERROR, SVG_PLACEHOLDER } from './drawings'

const PROFILE = { USE_PROFILES: { svg: true, svgFilters: true } }

function isSvgMarkup(text: string): boolean {
  const trimmed = text.trim()
  return trimmed.startsWith('<svg') && trimmed.endsWith('</svg>')
}

/**
 * The markup a shape shows. Documents and remote data carry this markup into
 * the page, so it passes DOMPurify's SVG profile first: scripts, event
 * attributes and other active content never reach the DOM. Empty data shows
 * the placeholder; anything that is not (or does not survive as) an SVG
 * drawing shows the "error" drawing.
 */
export function shapeMarkup(data: unknown): string {
  if (data === undefined || data === null || data === '') return SVG_PLACEHOLDER
  if (typeof data !== 'string' || !isSvgMarkup(data)) return SVG_ERROR
  const clean = DOMPurify.sanitize(data.trim(), PROFILE)
  return isSvgMarkup(clean) ? clean : SVG_ERROR
}
