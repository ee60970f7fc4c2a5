import { elementEventTemplates } from '../constants'
import { jsonData } from '../document'
import type { ElementEvent, ElementRecord } from '../document'

/** What the element-event operations need of the application data. */
export interface EventsAppData {
  mData: {
    getElement(id: string): unknown
    getSpriteList(): ElementRecord[]
  }
  aData?: { delActionData(id: string): void }
  eData?: {
    addGAction(actionId: string, event?: string): unknown
    editGAction(actionId: string, event: string, value?: unknown): unknown
    delGAction(event: string, actionId?: string): unknown
  }
  component?: { getMyEvents(name: string): ElementEvent[] }
}

/** One action bound to one event of a sprite. */
export interface SpriteActionBinding {
  sname: string
  sid: string
  event: string
  id: string
}

/** An element id, "app" for the application, or the event record itself. */
export type EventOwner = string | ElementEvent

export interface EventOperations {
  newEventData(event: string, componentName?: string): ElementEvent | false
  getEvent(
    id: string,
    event?: string,
    asIndex?: boolean,
  ): ElementEvent | ElementEvent[] | number | null
  addEvent(id: string, event: string, pams?: ElementEvent['pams']): ElementEvent | null
  editEvent(id: string, event: string, pams: ElementEvent['pams']): ElementEvent | null
  removeEvent(id: string, event: string): ElementEvent[] | null
  addEventAction(actionId: string, owner: EventOwner, event?: string): void
  editEventAction(actionId: string, owner: EventOwner, event: string, value?: unknown): void
  removeEventAction(actionId: string, owner: EventOwner, event: string, alsoDelete?: boolean): void
  getSpriteActions(id?: string, event?: string): SpriteActionBinding[]
}

export const APP_OWNER = 'app'

/** The element event operations the action and event editors use. */
export function eventOperations(appData: EventsAppData): EventOperations {
  const element = (id: string) => appData.mData.getElement(id) as ElementRecord | null

  const recordOf = (id: string, event: string): ElementEvent | null => {
    const list = element(id)?.events
    return (Array.isArray(list) && list.find((entry) => entry?.event === event)) || null
  }

  /** The event record an action operation works on; warns when an element lacks it. */
  const ownerRecord = (owner: EventOwner, event: string): ElementEvent | null => {
    if (owner !== null && typeof owner === 'object') return owner
    const record = recordOf(owner, event)
    if (!record) console.warn(owner + '中' + event + '事件不存在')
    return record
  }

  const ops: EventOperations = {
    newEventData(event, componentName = '') {
      const found =
        elementEventTemplates().find((entry) => entry.event === event) ??
        appData.component?.getMyEvents(componentName).find((entry) => entry.event === event)
      return found ? jsonData<ElementEvent>(found) : false
    },

    getEvent(id, event, asIndex = false) {
      const list = element(id)?.events
      if (event === undefined) return Array.isArray(list) ? list : null
      const at = Array.isArray(list) ? list.findIndex((entry) => entry?.event === event) : -1
      if (asIndex) return at
      return at >= 0 ? list![at] : null
    },

    addEvent(id, event, pams) {
      const target = element(id)
      if (!target) {
        console.warn('缺少组件数据')
        return null
      }
      const existing = recordOf(id, event)
      if (existing) return existing
      const record = ops.newEventData(event, target.name)
      if (!record) {
        console.warn(event + '事件名称不对')
        return null
      }
      if (pams !== undefined) record.pams = pams
      if (!Array.isArray(target.events)) target.events = []
      target.events.push(record)
      // The stored entry is the observable one.
      return target.events[target.events.length - 1]
    },

    editEvent(id, event, pams) {
      const record = recordOf(id, event)
      if (record) record.pams = pams
      return record
    },

    removeEvent(id, event) {
      const list = element(id)?.events
      const at = ops.getEvent(id, event, true) as number
      if (!Array.isArray(list) || at < 0) return null
      list.splice(at, 1)
      return list
    },

    addEventAction(actionId, owner, event = 'launch') {
      if (owner === APP_OWNER) {
        appData.eData?.addGAction(actionId, event)
        return
      }
      const record = ownerRecord(owner, event)
      if (!record) return
      if (!Array.isArray(record.actions)) record.actions = []
      if (!record.actions.includes(actionId)) record.actions.push(actionId)
    },

    editEventAction(actionId, owner, event, value) {
      if (owner === APP_OWNER) {
        appData.eData?.editGAction(actionId, event, value)
        return
      }
      const record = ownerRecord(owner, event)
      if (!record || value === undefined) return
      record.actionValue ??= {}
      record.actionValue[actionId] = value
    },

    removeEventAction(actionId, owner, event, alsoDelete = false) {
      if (owner === APP_OWNER) {
        appData.eData?.delGAction(event, actionId)
      } else {
        const record = ownerRecord(owner, event)
        if (!record) return
        const at = Array.isArray(record.actions) ? record.actions.indexOf(actionId) : -1
        if (at >= 0) record.actions!.splice(at, 1)
        // A stale per-event value would come back if the action were bound again.
        if (record.actionValue) delete record.actionValue[actionId]
      }
      if (alsoDelete) appData.aData?.delActionData(actionId)
    },

    getSpriteActions(id, event) {
      const records = id === undefined ? appData.mData.getSpriteList() : [element(id)]
      const out: SpriteActionBinding[] = []
      for (const record of records) {
        if (!record || !Array.isArray(record.events)) continue
        for (const entry of record.events) {
          if (!entry || (event !== undefined && entry.event !== event)) continue
          for (const actionId of entry.actions ?? []) {
            out.push({ sname: record.title, sid: record.id, event: entry.event, id: actionId })
          }
        }
      }
      return out
    },
  }
  return ops
}
