import type { ElementEvent } from '../document'

/** The events every element can carry, in catalogue order. Fresh copies on every call. */
export function elementEventTemplates(): ElementEvent[] {
  return [
    { name: '点击', event: 'click', pams: '', actions: [], actionValue: {} },
    { name: '定时任务', event: 'interval', pams: { delay: 1000 }, actions: [], actionValue: {} },
    { name: '延迟任务', event: 'timeout', pams: { delay: 1000 }, actions: [], actionValue: {} },
  ]
}
