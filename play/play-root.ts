// The root of one player box: `zv-play` filling it, the spinner while the
// project loads, and the failure with a way to reload the page.
import { defineComponent, h, reactive, resolveComponent, type Component } from 'vue'

export const RELOAD_TEXT = ' 点击刷新页面'

export interface PlayRootOptions {
  /** The root's name ("app-play", or "dataplay" for the embeddable script). */
  name: string
  /** Draw inside a box of class "appPlay" (the player) or straight into the element. */
  wrap: boolean
}

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message
  if (error && typeof error === 'object' && 'message' in error) return String(error.message)
  return String(error)
}

export function definePlayRoot({ name, wrap }: PlayRootOptions): Component {
  return defineComponent({
    name,
    props: { data: { type: String, default: '' } },
    setup(props) {
      const state = reactive({ loading: false, failure: '' })
      const handlers = {
        onInit: () => (state.loading = true),
        onSuccess: () => (state.loading = false),
        onError: (error: unknown) => {
          state.loading = false
          state.failure = messageOf(error)
        },
      }
      const reload = () => location.reload()

      return () => {
        if (!props.data) return null
        // The failed player stays mounted (hidden): its application is kept,
        // as a page without failures keeps its own.
        const player = h(resolveComponent('zv-play'), {
          data: props.data,
          width: '100%',
          height: '100%',
          style: state.failure ? { display: 'none' } : undefined,
          ...handlers,
        })
        const children = state.failure
          ? [
              player,
              h('div', { class: 'zvError' }, [
                state.failure,
                h('span', { class: 'zvReload', onClick: reload }, RELOAD_TEXT),
              ]),
            ]
          : [player, state.loading ? h('div', { class: 'zvLoading' }) : null]
        return wrap ? h('div', { class: 'appPlay' }, children) : children
      }
    },
  })
}

export const AppPlay = definePlayRoot({ name: 'app-play', wrap: true })
