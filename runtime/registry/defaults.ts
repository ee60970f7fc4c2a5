import type { ElementEvent } from '../document'
import type { ComponentDefinition, PropDeclaration } from './types'

/**
 * Property defaults of a definition: those of its mixins first (depth first,
 * as the framework merges them), then its own. A function default is called;
 * a property declared by type only gives undefined.
 */
export function propDefaults(def: ComponentDefinition): Record<string, unknown> {
  const out: Record<string, unknown> = {}
  collect(def, out, new Set())
  return out
}

function collect(def: ComponentDefinition, out: Record<string, unknown>, seen: Set<object>) {
  if (!def || typeof def !== 'object' || seen.has(def)) return
  seen.add(def)
  if (Array.isArray(def.mixins)) for (const mixin of def.mixins) collect(mixin, out, seen)
  const props = def.props
  if (Array.isArray(props)) {
    for (const key of props) out[key] = undefined
  } else if (props && typeof props === 'object') {
    for (const [key, decl] of Object.entries(props)) out[key] = defaultOf(decl)
  }
}

function defaultOf(decl: PropDeclaration): unknown {
  if (!decl || typeof decl !== 'object' || !('default' in decl)) return undefined
  const value = (decl as { default?: unknown }).default
  return typeof value === 'function' ? value() : value
}

/** The names a definition declares in `emits` (list or object form). */
export function declaredEvents(def: ComponentDefinition): string[] {
  const emits = def.emits
  if (Array.isArray(emits)) return emits.filter((name) => typeof name === 'string')
  if (emits && typeof emits === 'object') return Object.keys(emits)
  return []
}

/**
 * One event template per declared event. Whether the template has an action
 * list follows the component's own name: "solo-" components get null.
 */
export function ownEventTemplates(def: ComponentDefinition): ElementEvent[] {
  const solo = typeof def.name === 'string' && def.name.startsWith('solo-')
  return declaredEvents(def).map((event) => ({
    name: event,
    event,
    pams: '',
    actions: solo ? null : [],
    actionValue: {},
  }))
}
