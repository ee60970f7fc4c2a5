import type { App } from 'vue'

/** What the registry needs from its application: the view application, once created. */
export interface RegistryHost {
  vapp: App | null
}

/** A declared property: `{ type, default }`, or just a constructor (type only, no default). */
export type PropDeclaration =
  { type?: unknown; default?: unknown; [key: string]: unknown } | unknown

/**
 * A view-component definition of the UI framework carrying the registration
 * fields the studio and the stage read.
 */
export interface ComponentDefinition {
  name?: string
  type?: string
  label?: string
  icon?: string
  props?: Record<string, PropDeclaration> | string[]
  mixins?: ComponentDefinition[]
  emits?: string[] | Record<string, unknown>
  [key: string]: unknown
}

/** The palette's view of an installed component. */
export interface ComponentInfo {
  name: string
  type: string
  label: string
  icon: string
}
