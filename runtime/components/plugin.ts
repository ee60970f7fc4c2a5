import type { ComponentDefinition } from '../registry'
import { builtinActions, type ActionDefinition } from './actions'
import { VxBox } from './box'
import { VxDateTime } from './date-time'
import { VxEchart } from './echart'
import { VxIframe } from './iframe'
import { VxList } from './list'
import { VxImage } from './media/image'
import { VxVideo } from './media/video'
import { VxShape } from './shape'
import { VxTabs } from './tabs'
import { VxText } from './text'

/** The ten built-in components, in the order the palette lists them. */
export const BUILTIN_COMPONENTS: readonly ComponentDefinition[] = Object.freeze([
  VxEchart,
  VxImage,
  VxVideo,
  VxText,
  VxBox,
  VxTabs,
  VxList,
  VxShape,
  VxDateTime,
  VxIframe,
])

/** What the plugin needs of the runtime application. */
export interface BuiltinHost {
  component: { add(definition: ComponentDefinition): boolean }
  controller?: unknown
}

interface ActionController {
  useAction(definition: ActionDefinition): unknown
}

function hasUseAction(controller: unknown): controller is ActionController {
  return !!controller && typeof (controller as Partial<ActionController>).useAction === 'function'
}

/**
 * The built-in plugin: queues the ten components and, when the application
 * has an action controller, registers the typing and show-in-turn actions.
 */
export function builtinPlugin(app: BuiltinHost): void {
  for (const definition of BUILTIN_COMPONENTS) app.component.add(definition)
  const controller = app.controller
  if (hasUseAction(controller)) {
    for (const action of builtinActions()) controller.useAction(action)
  }
}
