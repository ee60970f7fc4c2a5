import { defineComponent, h } from 'vue'
import { isPlainObject } from '../../document'
import { registered } from '../shared'
import { shapeMarkup } from './markup'
import '../components.css'

export const VxShape = registered(
  defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
    name: 'vx-shape',
    props: {
      id: { type: String, default: undefined },
      title: { type: String, default: 'box' },
      width: { type: Number, default: 80 },
      height: { type: Number, default: 80 },
      x: { type: Number, default: 10 },
      y: { type: Number, default: 10 },
      data: { type: null, default: '' },
      options: { type: Object, default: () => ({ color: '#ff6666' }) },
    },
    setup(props) {
      return () =>
        h('div', {
          class: 'vxShape',
          id: props.id,
          style: {
            width: '100%',
            height: '100%',
            ...(isPlainObject(props.options) ? props.options : {}),
          },
          // Sanitised by shapeMarkup before it gets here.
          innerHTML: shapeMarkup(props.data),
        })
    },
  }),
  { type: 'shape', label: '图形', icon: 'icon-sucai' },
)
