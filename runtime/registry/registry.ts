import { reactive, type App } from 'vue'
import { ID_PREFIX, newId, type ElementEvent } from '../document'
import { cloneDefinition } from './clone'
import { ownEventTemplates, propDefaults } from './defaults'
import { elementEventTemplates } from '../constants'
import type { ComponentDefinition, ComponentInfo, RegistryHost } from './types'

type NameMap<T> = Record<string, T>

/** A map without inherited keys, so names such as "constructor" are ordinary names. */
function nameMap<T>(): NameMap<T> {
  return Object.create(null) as NameMap<T>
}

function has(map: NameMap<unknown>, name: string): boolean {
  return Object.prototype.hasOwnProperty.call(map, name)
}

function isDefinition(value: unknown): value is ComponentDefinition {
  return !!value && typeof value === 'object' && !Array.isArray(value)
}

/**
 * The components an application can render. Plugins queue definitions with
 * `add`; `create` installs the queue; installing registers a copy with the
 * view application and lists it for the studio's palette.
 */
export class ComponentRegistry<H extends RegistryHost = RegistryHost> {
  readonly app: H
  readonly iComponents: NameMap<ComponentDefinition> = nameMap()
  readonly iComponentsInfo: NameMap<ComponentInfo> = reactive(nameMap<ComponentInfo>())
  readonly componentItems: ComponentDefinition[] = []
  /** The element box every component is merged with by `reload`; the stage supplies it. */
  base: ComponentDefinition = {}

  constructor(app: H) {
    this.app = app
  }

  getItems(): NameMap<ComponentDefinition> {
    return this.iComponents
  }

  /** Installed first, then queued: a sprite may be made before `create` installs the queue. */
  private find(name: string): ComponentDefinition | undefined {
    if (typeof name !== 'string') return undefined
    if (has(this.iComponents, name)) return this.iComponents[name]
    return this.componentItems.find((def) => def.name === name)
  }

  /**
   * Fresh defaults of a component with a new sprite id. `withId` false leaves
   * the id out: a caller that brings its own id would throw a random one away,
   * and making it is the dearest part of loading a large project.
   */
  getDefaultData(name: string, withId = true): Record<string, unknown> {
    const def = this.find(name)
    if (!def) return {}
    const defaults: Record<string, unknown> = propDefaults(def)
    if (withId) defaults.id = newId(ID_PREFIX.sprite)
    defaults.name = name
    defaults.type = def.type ?? ''
    return defaults
  }

  getMyEvents(name: string): ElementEvent[] {
    const def = this.find(name)
    return def ? ownEventTemplates(def) : []
  }

  getEvents(name: string): ElementEvent[] {
    return [...elementEventTemplates(), ...this.getMyEvents(name)]
  }

  add(item: ComponentDefinition | ComponentDefinition[] | null | undefined): boolean {
    if (Array.isArray(item)) {
      for (const def of item) this.add(def)
      return true
    }
    if (!isDefinition(item)) return false
    const name = item.name
    if (name !== undefined && this.componentItems.some((def) => def.name === name)) {
      console.warn(name + '组件名重复')
      return false
    }
    this.componentItems.push(item)
    return true
  }

  /**
   * No argument: install the queue. A list: install each. One definition:
   * queue it, then install it. Returns false when one definition was skipped.
   */
  install(item?: ComponentDefinition | ComponentDefinition[]): boolean {
    if (item === undefined) {
      for (const def of this.componentItems) this.installQueued(def)
      return true
    }
    if (Array.isArray(item)) {
      for (const def of item) this.install(def)
      return true
    }
    return this.add(item) && this.installOne(item)
  }

  /**
   * After `remove`, a new `create` builds a fresh view application that must
   * get every installed component too: those are registered again quietly.
   */
  private installQueued(def: ComponentDefinition) {
    const name = def.name
    const vapp = this.app.vapp
    if (typeof name === 'string' && has(this.iComponents, name) && vapp && !vapp.component(name)) {
      vapp.component(name, this.iComponents[name] as any)
      return
    }
    this.installOne(def)
  }

  private installOne(def: ComponentDefinition): boolean {
    const name = def.name
    if (typeof name !== 'string' || name === '') {
      console.warn('缺少组件名')
      return false
    }
    if (has(this.iComponents, name)) {
      console.warn('重复组件名:' + name)
      return false
    }
    const copy = cloneDefinition(def)
    this.iComponents[name] = copy
    this.iComponentsInfo[name] = {
      name,
      type: def.type ?? '',
      label: def.label ?? '',
      icon: def.icon ?? '',
    }
    const vapp = this.app.vapp
    if (!vapp) console.error('组件注册失败，缺少vapp')
    else vapp.component(name, copy as any)
    return true
  }

  /** The view application keeps what it has registered already. */
  del(names: string | string[]): boolean {
    if (Array.isArray(names)) {
      let found = false
      for (const name of names) found = this.del(name) || found
      return found
    }
    if (typeof names !== 'string') return false
    let found = false
    for (let i = this.componentItems.length - 1; i >= 0; i--) {
      if (this.componentItems[i].name === names) {
        this.componentItems.splice(i, 1)
        found = true
      }
    }
    if (has(this.iComponents, names)) {
      delete this.iComponents[names]
      delete this.iComponentsInfo[names]
      found = true
    }
    return found
  }

  removeAll(): void {
    this.del(Object.keys(this.iComponents))
  }

  /** Re-register every installed component as the element box merged with its definition. */
  reload(base: ComponentDefinition = this.base): boolean {
    const vapp = this.app.vapp
    if (!vapp) {
      console.error('组件注册失败，缺少app')
      return false
    }
    for (const name of Object.keys(this.iComponents)) {
      const merged = mergeWithBase(base, this.iComponents[name])
      this.iComponents[name] = merged
      reRegister(vapp, name, merged)
    }
    return true
  }
}

/** The definition wins over the base; declared properties of both are kept. */
export function mergeWithBase(
  base: ComponentDefinition,
  def: ComponentDefinition,
): ComponentDefinition {
  const out = { ...cloneDefinition(base), ...cloneDefinition(def) }
  const baseProps = base.props
  const ownProps = def.props
  if (isDefinition(baseProps) && isDefinition(ownProps)) {
    out.props = { ...cloneDefinition(baseProps), ...cloneDefinition(ownProps) }
  }
  return out
}

// The framework warns about a second registration under one name; drop the
// old entry first, since replacing it is the point here.
function reRegister(vapp: App, name: string, def: ComponentDefinition) {
  const components = vapp._context?.components as Record<string, unknown> | undefined
  if (components && name in components) delete components[name]
  vapp.component(name, def as any)
}
