// `zv-play`: one project played in a box of its own size.
import {
  defineComponent,
  h,
  markRaw,
  onBeforeUnmount,
  onMounted,
  ref,
  watch,
  type PropType,
} from 'vue'
import { builtinPlugin, createScreen, type ScreenApp, type ScreenOptions } from '../runtime'
import { fetchProject } from './fetch-project'
import { boxSize } from './size'

export type ProjectSource = (data: unknown) => Promise<unknown>

/** The component with its way of getting the project (the player's, or the embeddable one's). */
export function defineZvPlay(getProject: ProjectSource = fetchProject) {
  return defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name is fixed
    name: 'zv-play',
    props: {
      /** A document object, or the address of a project file. */
      data: { type: [Object, String] as PropType<Record<string, unknown> | string>, default: null },
      option: { type: Object as PropType<ScreenOptions>, default: () => ({}) },
      width: { type: [String, Number], default: '960px' },
      height: { type: [String, Number], default: '540px' },
    },
    emits: ['init', 'success', 'error'],
    setup(props, { emit }) {
      const stage = ref<HTMLElement | null>(null)
      let app: ScreenApp | null = null
      let loading = false

      async function load(): Promise<void> {
        const data = props.data
        if (!data || !stage.value || loading) return
        emit('init', data)
        loading = true
        let project: unknown
        try {
          project = await getProject(data)
        } catch (error) {
          // The mark stays set: a failed fetch is not tried again.
          emit('error', error)
          return
        }
        // A new project replaces the one shown: its container must be free.
        app?.destroy()
        // The document goes through initData below, never through createScreen.
        const options = { plugins: builtinPlugin, dom: stage.value, ...props.option, data: null }
        app = markRaw(createScreen(options))
        try {
          const result = await app.initData(project)
          app.display()
          loading = false
          emit('success', result)
        } catch (error) {
          loading = false
          emit('error', error)
        }
      }

      onMounted(load)
      watch(() => [props.data, props.option], load)
      onBeforeUnmount(() => {
        app?.destroy()
        app = null
      })

      return () =>
        h(
          'div',
          {
            class: 'zvPlay',
            style: { width: boxSize(props.width), height: boxSize(props.height) },
          },
          [h('div', { ref: stage, class: 'zvStage' })],
        )
    },
  })
}

export const ZvPlay = defineZvPlay()
