import { defineComponent, h } from 'vue'

/**
 * The stage root. Renders the stage box into which layers, pages and
 * elements are drawn.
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
  setup() {
    return () => h('div', { id: 'vx-stage' })
  },
})
