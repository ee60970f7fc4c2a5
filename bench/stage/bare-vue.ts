/* eslint-disable vue/one-component-per-file -- a benchmark fixture: the two components belong together */
// The same boxes drawn by a bare Vue application, two components per box as
// the stage has (element box and inner component), without the runtime: what
// the framework itself costs.
import { createApp, defineComponent, h, type App } from 'vue'
import { cells, DESIGN } from './generate'

export function mountBareVue(n: number, target: Element, transform: string): App {
  const list = cells(n)
  const Inner = defineComponent({
    props: { text: { type: String, default: '' }, box: Boolean },
    setup(props) {
      return () =>
        props.box
          ? h('div', { style: { position: 'relative', width: '100%', height: '100%' } })
          : h(
              'div',
              { style: { color: '#666666', fontSize: '12px', lineHeight: '1.5' } },
              props.text,
            )
    },
  })
  const Box = defineComponent({
    props: { i: { type: Number, required: true } },
    setup(props) {
      return () => {
        const c = list[props.i]
        const style = {
          position: 'absolute',
          left: c.x + 'px',
          top: c.y + 'px',
          width: c.width + 'px',
          height: c.height + 'px',
          zIndex: props.i + 1,
          backgroundColor: props.i % 2 ? '#1f3a5f' : undefined,
        }
        return h('div', { style }, [h(Inner, { text: `文本 ${props.i}`, box: props.i % 2 === 1 })])
      }
    },
  })
  const stage = {
    position: 'absolute',
    width: DESIGN.width + 'px',
    height: DESIGN.height + 'px',
    transformOrigin: '0 0',
    transform,
    overflow: 'hidden',
    background: '#111111',
  }
  const app = createApp({
    render: () =>
      h(
        'div',
        { style: stage },
        list.map((_, i) => h(Box, { key: i, i })),
      ),
  })
  app.mount(target)
  return app
}
