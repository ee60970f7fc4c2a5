/* eslint-disable vue/component-definition-name-casing, vue/one-component-per-file -- the stage's small layers, under their fixed "vx-" names */
import { defineComponent, getCurrentInstance, h, type Component } from 'vue'
import type { PageRecord } from '../document'
import { eventBus, RuntimeEvents } from '../bus'
import { useScreenApp } from './context'
import { VxModule } from './module'
import { LAYER_STYLES } from './stage-style'

/** The page types, each drawn in its own layer. */
export const PAGE_TYPES = ['content', 'fixed', 'overlayer'] as const
export type PageType = (typeof PAGE_TYPES)[number]

/** A page is shown unless its `visible` is false. */
export function isPageShown(page: PageRecord): boolean {
  return page.visible !== false
}

function pageLayer(name: string, type: PageType, style: object) {
  return defineComponent({
    name,
    setup() {
      const app = useScreenApp()
      const registered = getCurrentInstance()!.appContext.components
      return () => {
        const pages = app.data.mData.getModuleList(type).filter(isPageShown)
        const boxes = pages.map((page) => {
          const box = (page.name && (registered[page.name] as Component)) || VxModule
          return h(box, { key: page.id, id: page.id })
        })
        return h('div', { id: name, style }, boxes)
      }
    },
  })
}

export const VxContent = pageLayer('vx-content', 'content', LAYER_STYLES.content)
export const VxFixed = pageLayer('vx-fixed', 'fixed', LAYER_STYLES.fixed)
export const VxOverlayer = pageLayer('vx-overlayer', 'overlayer', LAYER_STYLES.overlayer)

const emitWith = (name: string) => (event: Event) => eventBus.emit(name, event)
const backgroundListeners = Object.freeze({
  onMousedown: emitWith(RuntimeEvents.MOUSEDOWN_BACKGROUND),
  onMouseup: emitWith(RuntimeEvents.MOUSEUP_BACKGROUND),
  onClick: emitWith(RuntimeEvents.CLICK_BACKGROUND),
})

/** Below every page; reports pointer presses and clicks that reach no element. */
export const VxBackground = defineComponent({
  name: 'vx-background',
  setup() {
    return () =>
      h('div', { id: 'vx-background', style: LAYER_STYLES.background, ...backgroundListeners })
  },
})

/** Dims everything under the pop-up pages; clicking it does nothing. */
export const VxMask = defineComponent({
  name: 'vx-mask',
  setup() {
    return () => h('div', { id: 'vx-mask', style: LAYER_STYLES.mask })
  },
})

/** An empty container above the pages; the root passes its properties through. */
export const VxPopwin = defineComponent({
  name: 'vx-popwin',
  setup() {
    return () => h('div', { id: 'vx-popwin', style: LAYER_STYLES.popwin })
  },
})
