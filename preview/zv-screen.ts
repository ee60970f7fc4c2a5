// `zv-screen`: the preview's one application, created on the first id it is given.
import { defineComponent, h, markRaw, onBeforeUnmount, onMounted, reactive, ref, watch } from 'vue'
import { builtinPlugin, createScreen, eventBus, RuntimeEvents, type ScreenApp } from '../runtime'

export const PREVIEW_FAILED = '无法预览：'

export type ProjectLoader = (data: string) => Promise<unknown>

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error)
}

export function defineZvScreen(loadProject: ProjectLoader) {
  return defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name is fixed
    name: 'zv-screen',
    props: { data: { type: String, default: '' } },
    setup(props) {
      const screen = ref<HTMLElement | null>(null)
      const state = reactive({ loading: true, failure: '' })
      let app: ScreenApp | null = null
      let started = false

      const loaded = () => (state.loading = false)
      eventBus.addEventListener(RuntimeEvents.DATA_LOADED, loaded)

      const fail = (error: unknown) => {
        state.loading = false
        state.failure = PREVIEW_FAILED + messageOf(error)
        console.error(error)
      }

      async function start(): Promise<void> {
        if (started || app || !screen.value) return
        if (!props.data) {
          // Nothing to wait for: say so rather than spin.
          fail(new Error('没有数据'))
          return
        }
        started = true
        state.loading = true
        state.failure = ''
        try {
          const project = await loadProject(props.data)
          // As createScreen with `data` and `display`, but the outcome is kept.
          app = markRaw(createScreen({ dom: screen.value, plugins: builtinPlugin }))
          const result = await app.initData(project)
          if (result) app.display()
        } catch (error) {
          fail(error)
        }
      }

      onMounted(start)
      watch(() => props.data, start)
      onBeforeUnmount(() => eventBus.removeEventListener(RuntimeEvents.DATA_LOADED, loaded))

      return () =>
        h('div', { id: 'stage' }, [
          // The application's own container: it replaces whatever the box holds.
          h('div', { ref: screen, class: 'previewScreen' }),
          state.loading ? h('div', { class: 'appLoading' }) : null,
          state.failure ? h('div', { class: 'previewError' }, state.failure) : null,
        ])
    },
  })
}
