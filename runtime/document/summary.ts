import type { ElementRecord, ElementSummary, SimpleData } from './types'

/** The payload of element pointer events. */
export function createSimpleData(element: Partial<ElementRecord>): SimpleData {
  return {
    id: element.id as string,
    gpid: (element.gpid ?? null) as string | null,
    mid: element.mid as string,
    visible: element.visible,
    name: element.name as string,
    type: element.type as string,
    zIndex: element.zIndex as number,
  }
}

/** The member entry pages and groups list at run time; groups add member ids. */
export function createSummary(element: Partial<ElementRecord>): ElementSummary {
  const summary: ElementSummary = {
    id: element.id as string,
    gpid: (element.gpid ?? null) as string | null,
    mid: element.mid as string,
    visible: element.visible,
    name: element.name as string,
    title: element.title as string,
    type: element.type as string,
    zIndex: element.zIndex as number,
  }
  if (element.type === 'group') {
    summary.components = ((element.components as Array<{ id: string }>) ?? []).map((m) => m.id)
  }
  return summary
}

export function getMaxZIndex(list: Array<{ zIndex?: number }> | null | undefined): number {
  if (!Array.isArray(list) || list.length === 0) return 0
  let max = -Infinity
  for (const item of list) max = Math.max(max, Number(item?.zIndex) || 0)
  return max
}
