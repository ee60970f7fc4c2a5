import { reactive } from 'vue'
import { ID_PREFIX, isPlainObject, newId } from '../document'
import type { ActionRecord } from '../document'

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

  clearData(): void {
    for (const id of Object.keys(this.actions)) delete this.actions[id]
  }
}
