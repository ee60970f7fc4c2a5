import { defineComponent, h, resolveComponent } from 'vue'

/** The page's root: the screen of the one project the page was opened for. */
export const PreviewRoot = defineComponent({
  // eslint-disable-next-line vue/component-definition-name-casing -- the name is fixed
  name: 'preview',
  props: { id: { type: String, default: '' } },
  setup(props) {
    return () => h(resolveComponent('zv-screen'), { data: props.id })
  },
})
