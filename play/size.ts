/** A box size: a value with "%" as given, anything else whole pixels. */
export function boxSize(value: string | number | undefined | null): string | undefined {
  if (value === undefined || value === null || value === '') return undefined
  const text = String(value)
  if (text.includes('%')) return text
  const pixels = parseInt(text, 10)
  return Number.isNaN(pixels) ? undefined : pixels + 'px'
}
