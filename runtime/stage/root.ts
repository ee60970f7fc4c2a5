import {
  cloneVNode,
  computed,
  defineComponent,
  Fragment,
  h,
  isVNode,
  onMounted,
  onUnmounted,
  watch,
  type Component,
  type VNode,
} from 'vue'
import { eventBus, RuntimeEvents } from '../bus'
import { interval, timeout } from '../utils'
import { startAppEvents } from './app-events'
import { useScreenApp } from './context'
import {
  isPageShown,
  VxBackground,
  VxContent,
  VxFixed,
  VxMask,
  VxOverlayer,
  VxPopwin,
} from './layers'
import { VxMessage } from './message'
import { stageStyle } from './stage-style'
import '../styles/runtime.css'

/** The content given to `createScreen` as `slots`: a rendered node, a component or a list. */
export function slotNodes(slots: unknown): VNode[] {
  if (!slots) return []
  // A node is cloned on each render: the same node cannot be mounted twice.
  const one = (item: unknown) => (isVNode(item) ? cloneVNode(item) : h(item as Component))
  return Array.isArray(slots) ? slots.filter(Boolean).map(one) : [one(slots)]
}

/**
 * The stage root: the box of the design size, scaled to its container, with
 * its layers in stacking order. Page layers exist only while they have a
 * shown page; the mask only while a pop-up page is shown.
 */
export const StageRoot = defineComponent({
  // eslint-disable-next-line vue/component-definition-name-casing -- the root's name is fixed
  name: 'stage',
  props: {
    slots: { type: null, default: null },
    popwin: { type: Object, default: () => ({}) },
    background: { type: Object, default: () => ({}) },
    content: { type: null, default: null },
    fixed: { type: null, default: null },
    overlayer: { type: null, default: null },
  },
  setup(props) {
    const app = useScreenApp()
    const { data, AppSetup } = app

    const shown = computed(() => {
      const types: Record<string, boolean> = {}
      for (const page of data.mData.getModuleList()) if (isPageShown(page)) types[page.type] = true
      return types
    })

    // The container's proportion is taken again when the width or the flag changes.
    watch(
      () => `${data.info.width}|${data.info.parentSize}`,
      () => data.measureParent(),
    )
    watch(
      () => `${data.appInfo.value.width}x${data.appInfo.value.height}`,
      () => data.resetScale(),
    )

    onMounted(() => {
      eventBus.emit(RuntimeEvents.STAGE_MOUNTED, data, true)
      if (AppSetup.interaction) startAppEvents(app)
    })
    onUnmounted(() => {
      interval.del()
      timeout.del()
    })

    const clickStage = (event: Event) => eventBus.emit(RuntimeEvents.CLICK_STAGE, event)

    return () => {
      const layers = shown.value
      const popup = !!layers.overlayer
      const style = stageStyle(data.appInfo.value, data.transform.value, data.info.background)
      return h('div', { id: 'vx-stage', style, onClick: clickStage }, [
        popup ? h(VxMask) : null,
        h(VxBackground, { ...props.background }),
        h(Fragment, slotNodes(props.slots)),
        layers.content ? h(VxContent) : null,
        layers.fixed ? h(VxFixed) : null,
        popup ? h(VxOverlayer) : null,
        h(VxPopwin, { ...props.popwin }),
        h(VxMessage),
      ])
    }
  },
})
