import {
  Fragment,
  defineComponent,
  h,
  onBeforeUnmount,
  onMounted,
  onUpdated,
  ref,
  type PropType,
} from 'vue'
import { RuntimeEvents, eventBus, type PageStatePayload } from '../../bus'
import { timerName } from '../shared'
import { createScrollMotion } from './motion'

/**
 * A window of `height` px over its content that scrolls the content up in
 * steps and loops it seamlessly by showing the rows twice. Part of the list;
 * not a component of its own in the palette.
 */
export const VxScroller = defineComponent({
  // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
  name: 'vx-scroller',
  props: {
    height: { type: Number, default: 100 },
    dist: { type: Number, default: 100 },
    duration: { type: Number, default: 1 },
    delay: { type: Number, default: 2 },
    autoplay: { type: Boolean as PropType<boolean>, default: true },
  },
  setup(props, { slots }) {
    const content = ref<HTMLElement>()
    const duplicated = ref(false)
    const single = ref(0)
    const motion = createScrollMotion({
      name: timerName('vx_scroller'),
      dist: () => props.dist,
      duration: () => props.duration,
      delay: () => props.delay,
      half: () => (duplicated.value ? single.value : 0),
      autoplay: () => props.autoplay,
    })

    const measure = () => {
      const box = content.value
      if (!box) return
      const total = box.offsetHeight
      single.value = duplicated.value ? total / 2 : total
      const taller = single.value > props.height
      if (!taller) motion.offset.value = 0
      duplicated.value = taller
    }

    const onPageState = (payload?: PageStatePayload) => motion.hold(payload?.state === 'hidden')
    let observer: MutationObserver | null = null

    onMounted(() => {
      measure()
      if (typeof MutationObserver !== 'undefined' && content.value) {
        observer = new MutationObserver(measure)
        observer.observe(content.value, { childList: true })
      }
      eventBus.addEventListener(RuntimeEvents.PAGE_STATE, onPageState)
      if (props.autoplay) motion.start()
    })

    onUpdated(measure)

    onBeforeUnmount(() => {
      observer?.disconnect()
      eventBus.removeEventListener(RuntimeEvents.PAGE_STATE, onPageState)
      motion.dispose()
    })

    return () => {
      const rows = () => slots.default?.() ?? []
      return h('div', { class: 'vxScroller', style: { height: props.height + 'px' } }, [
        h(
          'div',
          {
            ref: content,
            class: 'vxScroller_content',
            style: {
              transform: `translateY(${-motion.offset.value}px)`,
              transition: motion.animate.value ? `transform ${props.duration}s` : 'none',
            },
          },
          [
            h(Fragment, { key: 'rows' }, rows()),
            duplicated.value ? h(Fragment, { key: 'copy' }, rows()) : null,
          ],
        ),
      ])
    }
  },
})
