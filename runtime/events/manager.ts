import { reactive } from 'vue'
import { appEventTemplates } from '../constants'
import { isPlainObject, jsonData } from '../document'
import type { AppEventMap, ElementEvent } from '../document'

/** Application-level events: a record per event name, made once an action is bound to it. */
export class AppEventsManager {
  readonly events: AppEventMap = reactive({})

  constructor(readonly appData: unknown) {}

  fillData(map: unknown): void {
    if (!isPlainObject(map)) return
    for (const [name, record] of Object.entries(map)) {
      if (isPlainObject(record)) this.events[name] = jsonData<ElementEvent>(record)
    }
  }

  addGAction(actionId: string, event = 'launch'): void {
    const template = appEventTemplates().find((t) => t.event === event)
    if (!template) {
      console.warn('当前应用中' + event + '事件不存在')
      return
    }
    // Read back through the map: the stored record is the observable one.
    if (!this.events[event]) this.events[event] = template
    const record = this.events[event]
    record.actions ??= []
    if (record.actions.includes(actionId)) {
      console.warn(actionId + '当前动作已存在')
      return
    }
    record.actions.push(actionId)
  }

  editGAction(actionId: string, event: string, value?: unknown): void {
    const record = this.events[event]
    if (!record) {
      console.warn('当前应用中' + event + '事件不存在')
      return
    }
    if (value !== undefined) {
      record.actionValue ??= {}
      record.actionValue[actionId] = value
    }
  }

  /** With an id: drops it from the list (the record stays); without: drops the record. */
  delGAction(event: string, actionId?: string): string | undefined {
    const record = this.events[event]
    if (actionId === undefined) {
      delete this.events[event]
      return event
    }
    if (record?.actions) {
      const at = record.actions.indexOf(actionId)
      if (at >= 0) record.actions.splice(at, 1)
    }
    return undefined
  }

  getGAction(event?: string): ElementEvent | AppEventMap | undefined {
    return event === undefined ? this.events : this.events[event]
  }

  clearData(): void {
    for (const name of Object.keys(this.events)) delete this.events[name]
  }
}
