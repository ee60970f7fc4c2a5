import { actions as catalogue, type ActionType } from '../constants'
import type { ActionHandler } from './host'

/** What a plugin hands to `useAction`. */
export interface ActionTypeDefinition {
  name?: string
  action?: string | null
  target?: string
  valueType?: string | null
  value?: unknown
  handle?: ActionHandler
}

/** A definition with every field present. */
export interface NormalisedAction {
  name: string
  action: string | null
  target: string
  valueType: string | null
  value: unknown
  handle?: ActionHandler
}

export function normaliseAction(definition: ActionTypeDefinition): NormalisedAction {
  const d = definition !== null && typeof definition === 'object' ? definition : {}
  const out: NormalisedAction = {
    name: d.name || '无名动作',
    action: d.action || null,
    target: d.target || 'component',
    valueType: d.valueType ?? null,
    value: d.value ?? '',
  }
  if (typeof d.handle === 'function') out.handle = d.handle
  return out
}

export function catalogueEntry(type: string): ActionType | undefined {
  return catalogue.find((entry) => entry.action === type)
}

/** The eight types every application ships with; no plugin may replace them. */
export const BUILTIN_TYPES: ReadonlySet<string> = new Set(catalogue.map((entry) => entry.action))

// The catalogue is one list for the page while handler tables belong to each
// controller: a plugin type stays listed while any controller still holds it.
const holders = new Map<string, Set<object>>()

export function listType(definition: NormalisedAction, holder: object): void {
  const type = definition.action as string
  if (!catalogueEntry(type)) {
    const { name, target, valueType, value } = definition
    catalogue.push({ name, action: type, target, valueType, value } as ActionType)
  }
  const set = holders.get(type) ?? new Set()
  set.add(holder)
  holders.set(type, set)
}

export function unlistType(type: string, holder: object): void {
  const set = holders.get(type)
  set?.delete(holder)
  if (set?.size) return
  holders.delete(type)
  if (BUILTIN_TYPES.has(type)) return
  const at = catalogue.findIndex((entry) => entry.action === type)
  if (at >= 0) catalogue.splice(at, 1)
}
