import type { ElementEvent } from '../document'

export const DEFAULT_DELAY = 1000

/** An event's `pams.delay` in milliseconds: text such as "2500" counts; missing, 0 or invalid is 1000. */
export function delayOf(pams: ElementEvent['pams']): number {
  const raw = pams && typeof pams === 'object' ? pams.delay : undefined
  const ms = parseInt(String(raw ?? ''), 10)
  return ms > 0 ? ms : DEFAULT_DELAY
}
