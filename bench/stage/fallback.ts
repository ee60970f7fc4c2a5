/* eslint-disable vue/one-component-per-file, vue/component-definition-name-casing -- benchmark stand-ins under component names */
// Stand-ins for the text and box components when the built-ins are absent.
import { defineComponent, h } from 'vue'

const BenchText = defineComponent({
  name: 'bench-text',
  props: {
    id: { type: String, default: undefined },
    options: { type: Object, default: () => ({}) },
    data: { type: null, default: '' },
  },
  setup(props) {
    return () => h('div', { id: props.id, style: props.options }, String(props.data ?? ''))
  },
})

const BenchBox = defineComponent({
  name: 'bench-box',
  props: { id: { type: String, default: undefined }, options: { type: null, default: null } },
  setup(props) {
    return () => h('div', { id: props.id, style: { position: 'relative' } })
  },
})

export function fallbackPlugin(app: { component: { add(def: unknown): boolean } }): void {
  app.component.add(BenchText)
  app.component.add(BenchBox)
}
