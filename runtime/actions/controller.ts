import { ActionEvents, eventBus, type ActionMessage, type EventBus } from '../bus'
import { isPlainObject } from '../document'
import { builtinHandlers } from './handlers'
import type { ActionHandler, ActionHost, HrefWindow } from './host'
import {
  BUILTIN_TYPES,
  catalogueEntry,
  listType,
  normaliseAction,
  unlistType,
  type ActionTypeDefinition,
  type NormalisedAction,
} from './registration'
import { resolveTarget, resolveUncatalogued } from './targets'

export interface ControllerOptions {
  bus?: EventBus
  /** The window `href` works on; the page's own by default. */
  window?: HrefWindow
}

/** Requests for the application as a whole are reserved; nothing answers them yet. */
function appAction(): void {}

/**
 * Runs the action lists posted on the bus for its application: each action's
 * target is resolved by its type's target kind and handed to the handler,
 * with the application as `this`.
 */
export class ActionController {
  /** Handlers by type name. */
  readonly actions: Record<string, ActionHandler> = Object.create(null)
  /** Types registered by plugins, by type name. */
  readonly uses: Record<string, NormalisedAction> = Object.create(null)
  window: HrefWindow | undefined
  private readonly bus: EventBus

  constructor(
    readonly app: ActionHost,
    { bus = eventBus, window: view }: ControllerOptions = {},
  ) {
    this.bus = bus
    this.window = view ?? (typeof window !== 'undefined' ? window : undefined)
    Object.assign(
      this.actions,
      builtinHandlers(() => this.window),
    )
    bus.addEventListener(ActionEvents.ACTION, this.onAction, this)
    bus.addEventListener(ActionEvents.APP_ACTION, appAction, this)
  }

  /** Only messages addressed to this application; a list runs in order. */
  onAction(this: ActionController, message: ActionMessage): void {
    if (!message || message.appid !== this.app.id || message.data == null) return
    const list = Array.isArray(message.data) ? message.data : [message.data]
    for (const action of list) {
      // One failing action must not stop the rest of the list.
      try {
        this.dispatch(action)
      } catch (error) {
        console.error(error)
      }
    }
  }

  /** Runs one action record (type `action`, `target`, `value`). */
  dispatch(action: unknown): unknown {
    if (!isPlainObject(action)) return undefined
    const type = action.action as string
    const handler = typeof type === 'string' ? this.actions[type] : undefined
    if (!handler) {
      console.warn(type + '动作不存在')
      return undefined
    }
    const definition = catalogueEntry(type)
    const target = definition
      ? resolveTarget(this.app, definition.target, action.target)
      : resolveUncatalogued(this.app, action.target)
    return handler.call(this.app, target, action.value)
  }

  /** Registers a plugin action type; answers whether it was taken. */
  useAction(definition: ActionTypeDefinition): boolean {
    const normal = normaliseAction(definition)
    const { action: type, handle } = normal
    if (!type) {
      console.warn(normal, '缺少action名称')
      return false
    }
    if (catalogueEntry(type)) {
      console.warn(normal, '已存在')
      // Another application of the page listed it: this one still needs the handler.
      if (!handle || BUILTIN_TYPES.has(type) || this.actions[type]) return false
    } else if (!handle) {
      console.warn(normal, '缺少动作方法函数')
      return false
    } else if (this.actions[type]) {
      console.warn(type + '动作已存在')
      return false
    }
    this.actions[type] = handle!
    this.uses[type] = normal
    listType(normal, this)
    return true
  }

  /** Only types registered through `useAction`. */
  remove(type: string): boolean {
    if (!this.uses[type]) return false
    delete this.uses[type]
    delete this.actions[type]
    unlistType(type, this)
    return true
  }

  removeAll(): void {
    for (const type of Object.keys(this.uses)) this.remove(type)
  }

  /** Stops listening on the bus. */
  detach(): void {
    this.bus.removeEventListener(ActionEvents.ACTION, this.onAction, this)
    this.bus.removeEventListener(ActionEvents.APP_ACTION, appAction, this)
  }
}
