import { getAppGlobal } from '../app/globals'
import type { AppSetup } from '../app/setup'
import type { ComponentDefinition } from '../registry'

/** What the palette shows of a built-in component. */
export interface Registration {
  type: string
  label: string
  icon: string
}

/** Adds the palette fields to a component made with `defineComponent`. */
export function registered<C extends object>(component: C, fields: Registration) {
  return Object.assign(component, fields) as C & Registration & ComponentDefinition
}

/** Whether the screen plays (preview, player) rather than being edited. */
export function usePlaying(): () => boolean {
  const setup = getAppGlobal<AppSetup>('AppSetup')
  return () => setup?.interaction === true
}

let serial = 0

/** A registry name no other component instance uses. */
export function timerName(kind: string, id?: string): string {
  serial += 1
  return `${kind}_${id ?? ''}_${serial}`
}

/** A value shown as text: lists and objects as JSON indented by two spaces, nothing for none. */
export function showValue(value: unknown): string {
  if (value === undefined || value === null) return ''
  if (typeof value === 'object') return JSON.stringify(value, null, 2)
  return String(value)
}

/** A set option: neither absent nor empty text. */
export function isSet(value: unknown): boolean {
  return value !== undefined && value !== null && value !== ''
}
