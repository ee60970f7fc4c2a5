import { defineComponent, h, inject, unref } from 'vue'
import { registered } from '../shared'
import { boxItemStyle, type BoxRect } from './item-style'
import '../components.css'

const NO_RECT: BoxRect = { width: 0, height: 0 }

export const VxBox = registered(
  defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
    name: 'vx-box',
    props: {
      id: { type: String, default: undefined },
      background: { type: Object, default: () => ({ backgroundColor: '#66666666' }) },
      data: { type: null, default: undefined },
      options: { type: [Array, Object], default: () => [] },
    },
    emits: ['click-item'],
    setup(props, { emit }) {
      // The element box offers its live geometry; items follow its size.
      const rect = inject<unknown>('rect', null)
      return () => {
        const current = (unref(rect) as BoxRect | null) ?? NO_RECT
        const entries = Array.isArray(props.options) ? props.options : []
        return h(
          'div',
          { class: 'vxBox', id: props.id },
          entries.map((entry, index) =>
            h('div', {
              key: index,
              class: 'vxBox_item',
              style: boxItemStyle(entry, current),
              onClick: () => emit('click-item', entry),
            }),
          ),
        )
      }
    },
  }),
  { type: 'shape', label: '盒子', icon: 'icon-square' },
)
