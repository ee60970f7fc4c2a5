import { toRaw } from 'vue'
import type { ElementSummary } from '../document'
import type { Container } from './types'

/**
 * Keeps only the members `keep` accepts. The list is replaced rather than
 * edited in place when anything goes: rewriting a list of thousands through
 * its proxy costs a trap per entry, replacing it costs one. Readers reach the
 * list through its page or group record, so they see the new one.
 */
export function replaceMembers(
  container: Container,
  keep: (summary: ElementSummary) => boolean,
): void {
  const raw = toRaw(container.components) as ElementSummary[]
  const kept = raw.filter(keep)
  if (kept.length !== raw.length) container.components = kept
}
