import type { ElementStore } from '../store'

/**
 * Shows one page and hides the others, pop-ups included. Fixed pages and the
 * pages named in `keep` stay as they are.
 */
export function changeModuleShow(
  mData: ElementStore,
  pageId: string,
  keep?: string | string[] | null,
): void {
  const kept = new Set(keep == null ? [] : Array.isArray(keep) ? keep : [keep])
  for (const page of mData.getModuleList()) {
    if (kept.has(page.id) || page.type === 'fixed') continue
    page.visible = page.id === pageId
  }
}
