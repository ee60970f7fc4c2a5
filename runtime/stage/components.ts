import type { App } from 'vue'
import type { ComponentDefinition } from '../registry'
import { VxBackground, VxContent, VxFixed, VxMask, VxOverlayer, VxPopwin } from './layers'
import { VxMessage } from './message'
import { VxModule } from './module'
import { VxPlane } from './plane'
import { VxSprite } from './sprite'
import { VxSpriteGroup } from './sprite-group'

/** The stage's own components, registered under their names with every view application. */
export const STAGE_COMPONENTS = Object.freeze([
  VxBackground,
  VxContent,
  VxFixed,
  VxMask,
  VxOverlayer,
  VxPopwin,
  VxMessage,
  VxModule,
  VxSprite,
  VxSpriteGroup,
  VxPlane,
])

export function registerStageComponents(vapp: App): void {
  for (const component of STAGE_COMPONENTS) vapp.component(component.name as string, component)
}

/**
 * What every element component has in common: it receives `options` and
 * `data` from its box. Declared here so a component that does not declare
 * them does not carry them as attributes of its root element; `id` stays
 * undeclared, since a component that does not declare it places it on its
 * root. Declared by type only, so new records keep their own defaults.
 */
export const elementBase: ComponentDefinition = Object.freeze({
  props: Object.freeze({ options: { type: null }, data: { type: null } }),
})
