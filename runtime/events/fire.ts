import { eventBus } from '../bus'
import { jsonData } from '../document'
import type { ActionRecord, ElementEvent } from '../document'

/** What firing an event needs of the application. */
export interface EventHost {
  id: string
  AppSetup: { interaction: boolean; clickCursor?: string }
  data: {
    aData: { getActionList(ids?: string | string[]): ActionRecord[] }
    getDataSource?(reference: any): unknown
  }
}

/** Null, empty text, 0 and false: a component event without a value. */
export const isEmptyValue = (value: unknown): boolean =>
  value === undefined || value === null || value === '' || value === 0 || value === false

// A per-event value left blank keeps the action's own; false and 0 are values.
const isBlank = (value: unknown): boolean => value === undefined || value === null || value === ''

export const hasActions = (record: ElementEvent | null | undefined): boolean =>
  Array.isArray(record?.actions) && record.actions.length > 0

/** A per-event value: a data reference resolves to its data, anything else stands for itself. */
export function resolveValue(app: EventHost, value: unknown): unknown {
  const resolve = app.data.getDataSource
  return typeof resolve === 'function' ? resolve.call(app.data, value) : value
}

/** Deep copies of the event's actions in its order; deleted ids are skipped. */
function copiedActions(app: EventHost, ids: unknown): ActionRecord[] {
  if (!Array.isArray(ids) || ids.length === 0) return []
  return jsonData<ActionRecord[]>(app.data.aData.getActionList(ids.map(String)))
}

/** Posts the event's actions, each with its per-event value when the event gives one. */
export function runEventActions(app: EventHost, record: ElementEvent, sourceId: string): boolean {
  const list = copiedActions(app, record.actions)
  if (list.length === 0) return false
  const values = record.actionValue ?? {}
  for (const action of list) {
    const entry = values[action.id]
    if (!isBlank(entry)) action.value = resolveValue(app, entry)
  }
  return eventBus.execute(list, sourceId, app.id)
}

/** A component event's value becomes the actions' value, merged into an object value. */
export function runWithValue(
  app: EventHost,
  record: ElementEvent,
  value: unknown,
  sourceId: string,
): boolean {
  const list = copiedActions(app, record.actions)
  if (list.length === 0) return false
  if (!isEmptyValue(value)) {
    for (const action of list) {
      const own = action.value
      if (own !== null && typeof own === 'object' && value !== null && typeof value === 'object') {
        Object.assign(own, value)
      } else action.value = value
    }
  }
  return eventBus.execute(list, sourceId, app.id)
}

/** A "solo-" event without bound actions runs the actions its value names. */
export function runNamedActions(app: EventHost, ids: unknown, sourceId: string): boolean {
  const list = copiedActions(app, Array.isArray(ids) ? ids : [ids])
  return list.length > 0 && eventBus.execute(list, sourceId, app.id)
}
