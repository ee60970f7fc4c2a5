import { isReactive } from 'vue'

const PLACEHOLDER = /\$\{[^}]+\}/g

/** Resolution that leaves a placeholder in place. */
function isEmptyResolution(value: unknown): boolean {
  return !value
}

function replacementText(value: unknown): string {
  if (typeof value === 'object' && value !== null && isReactive(value)) {
    const data = (value as { data?: unknown }).data
    return JSON.stringify(data ? data : value)
  }
  if (typeof value === 'string') return value
  return JSON.stringify(value)
}

/**
 * Replaces every "${reference}" in the options' JSON text by the resolved
 * reference and parses the result. Throws when the result is no longer
 * JSON (an object or a quoted text dropped into a JSON string): the caller
 * reports it and draws nothing.
 */
export function handleOptions<T = unknown>(options: T, resolve: (reference: string) => unknown): T {
  let text = JSON.stringify(options || {})
  const found = text.match(PLACEHOLDER)
  if (!found) return options
  for (const placeholder of found) {
    const resolved = resolve(placeholder.slice(2, -1))
    if (isEmptyResolution(resolved)) continue
    const replacement = replacementText(resolved)
    text = text.replace(placeholder, () => replacement)
  }
  return JSON.parse(text) as T
}
