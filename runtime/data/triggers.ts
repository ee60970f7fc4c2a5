import { watch } from 'vue'
import { jsonData } from '../document'
import type { ActionRecord, DataTrigger, GlobalDataItem } from '../document'
import { eventBus } from '../bus'
import { unwrapData } from './holders'
import { getRemote } from './remote-registry'
import { detachedScope } from './scope'

/** What a trigger needs from the application data. */
export interface TriggerContext {
  info: { id: string }
  gData: { getGData(id: unknown): GlobalDataItem | null }
  aData: { getActionData(id: string): ActionRecord | undefined }
  unwatch: Array<() => void>
  getDataSource(reference: unknown): unknown
}

/** The page script's loose comparison: "==" equates 3 and "3"; relations compare numbers when either side is one. */
export function looseCompare(left: unknown, operator: unknown, right: unknown): boolean {
  const a = left as any
  const b = right as any
  switch (operator) {
    case '==':
      // Loose on purpose: a number equals its decimal text.
      return a == b
    case '>':
      return a > b
    case '<':
      return a < b
    case '>=':
      return a >= b
    case '<=':
      return a <= b
    default:
      return false
  }
}

function fire(context: TriggerContext, trigger: DataTrigger, value: unknown): void {
  const target = unwrapData(context.getDataSource(trigger.value))
  if (!looseCompare(value, trigger.operator, target)) return
  const action = context.aData.getActionData(String(trigger.action))
  if (!action) return
  const copy = jsonData<ActionRecord>(action)
  if (trigger.actionValue !== null && trigger.actionValue !== undefined) {
    const given = trigger.actionValue
    copy.value = typeof given === 'object' ? jsonData(given) : given
  }
  eventBus.execute(copy, '', context.info.id)
}

/**
 * Runs the trigger's action when the item's value changes and satisfies the
 * comparison; the initial value never fires. The trigger is read once, here.
 * Answers the stopper, or null when the item has no active trigger.
 */
export function watchDataTrigger(
  context: TriggerContext,
  item: GlobalDataItem | null,
): (() => void) | null {
  const trigger = item?.trigger
  if (!item || !trigger || !trigger.operator || !trigger.action) return null
  const fixed: DataTrigger = jsonData(trigger)
  let stop: () => void
  if (item.type === 'remote') {
    const source = getRemote(item.value)
    if (!source) return null
    stop = detachedScope(() =>
      watch(source.data, () => fire(context, fixed, source.data.data), { deep: true }),
    ).stop
  } else if (item.type === 'source') {
    const id = item.id
    stop = detachedScope(() =>
      watch(
        () => context.gData.getGData(id)?.value,
        (value) => fire(context, fixed, value),
        { deep: true },
      ),
    ).stop
  } else return null
  context.unwatch.push(stop)
  return stop
}
