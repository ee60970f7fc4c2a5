import { defineComponent, h, ref } from 'vue'
import { isPlainObject } from '../../document'
import { registered, showValue, usePlaying } from '../shared'
import { tabContentStyle, tabIconStyle } from './tab-style'
import '../components.css'

interface Tab {
  label?: unknown
  value?: unknown
  icon?: string
}

export const VxTabs = registered(
  defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
    name: 'vx-tabs',
    props: {
      id: { type: String, default: undefined },
      width: { type: Number, default: 180 },
      height: { type: Number, default: 50 },
      data: {
        type: null,
        default: () => [
          { label: '标签A', value: 1 },
          { label: '标签B', value: 2 },
        ],
      },
      options: { type: Object, default: () => ({ vertical: false }) },
    },
    emits: ['solo-changetab'],
    setup(props, { emit }) {
      const playing = usePlaying()
      const current = ref(0)

      // Editing must not change what the designer sees selected.
      const choose = (index: number, tab: Tab) => {
        if (!playing()) return
        current.value = index
        emit('solo-changetab', tab.value)
      }

      return () => {
        const options = isPlainObject(props.options) ? props.options : {}
        const tabs = (Array.isArray(props.data) ? props.data : []) as Tab[]
        return h(
          'div',
          { class: ['vxTabs', options.vertical === true && 'vxTabs_vertical'], id: props.id },
          tabs.map((tab, index) => {
            const selected = index === current.value
            const entry = isPlainObject(tab) ? tab : {}
            const content = entry.icon
              ? h('img', { class: 'vxTabs_icon', src: entry.icon, style: tabIconStyle(options) })
              : showValue(entry.label)
            return h(
              'div',
              {
                key: index,
                class: ['vxTabs_item', selected && 'active'],
                style: { margin: options.margin },
                onClick: () => choose(index, entry),
              },
              [
                h('div', { class: 'vxTabs_content', style: tabContentStyle(options, selected) }, [
                  content,
                ]),
              ],
            )
          }),
        )
      }
    },
  }),
  { type: 'nav', label: '切换标签', icon: 'icon-tabs' },
)
