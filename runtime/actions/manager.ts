import { reactive } from 'vue'
import { actions as catalogue } from '../constants'
import { ID_PREFIX, isPlainObject, newId } from '../document'
import type { ActionRecord } from '../document'

/** What the manager reads from the application data: element titles for descriptions. */
interface ActionsAppData {
  mData?: { getElement(id: string): { title?: unknown } | null }
}

export interface NewActionFields {
  target?: unknown
  value?: unknown
  description?: string
}

// A value the caller did not give. False and 0 are real choices here: a
// show/hide action made with the switch on "hide" carries false.
const isUnset = (value: unknown): boolean => value === undefined || value === null || value === ''

/** The project's named actions, keyed by id. */
export class ActionsManager {
  readonly actions: Record<string, ActionRecord> = reactive({})

  constructor(readonly appData: unknown) {}

  fillData(list: unknown): void {
    if (!Array.isArray(list)) return
    for (const record of list) this.setActionData(record)
  }

  /** Stores a record (replacing one of the same id) with its defaults filled; returns the id. */
  setActionData(record: unknown): string | null {
    if (!isPlainObject(record)) return null
    const full: ActionRecord = {
      id: newId(ID_PREFIX.action),
      action: '',
      target: 'app',
      value: null,
      description: '',
      ...record,
    }
    this.actions[full.id] = full
    return full.id
  }

  /** A new action of a catalogue type; the catalogue gives the default value and label. */
  createActionData(type: string, fields: NewActionFields = {}): string | null {
    const definition = catalogue.find((entry) => entry.action === type)
    if (!definition) {
      console.warn(type, '动作不存在')
      return null
    }
    const { target, value, description } = isPlainObject(fields) ? fields : ({} as NewActionFields)
    return this.setActionData({
      action: type,
      target: target ?? '',
      value: isUnset(value) ? definition.value : value,
      description:
        description ||
        (definition.target === 'component' ? this.label(definition.name, target) : ''),
    })
  }

  editActionData(record: unknown): string | null {
    if (!isPlainObject(record) || !record.id) {
      console.warn('没有要修改的动作信息')
      return null
    }
    return this.setActionData(record)
  }

  getActionData(id: string): ActionRecord | undefined {
    return this.actions[id]
  }

  getActionsData(): Record<string, ActionRecord> {
    return this.actions
  }

  /** With a list: those records in list order, missing ids skipped; with one id: a list of at most one. */
  getActionList(ids?: string | string[]): ActionRecord[] {
    if (ids === undefined) return Object.values(this.actions)
    const list = Array.isArray(ids) ? ids : [ids]
    return list.map((id) => this.actions[id]).filter((r): r is ActionRecord => !!r)
  }

  delActionData(id: string): void {
    delete this.actions[id]
  }

  private label(name: string, target: unknown): string {
    const mData = (this.appData as ActionsAppData | null)?.mData
    const element = typeof target === 'string' && target ? mData?.getElement(target) : null
    return name + (element?.title ?? '')
  }

  clearData(): void {
    for (const id of Object.keys(this.actions)) delete this.actions[id]
  }
}
