import { defineComponent, h } from 'vue'
import { registered, showValue } from './shared'
import './components.css'

/** Text style of a new text element; the clock starts from it too. */
export function defaultTextOptions(): Record<string, string> {
  return {
    color: '#666666',
    lineHeight: '1.5',
    fontSize: '16px',
    fontWeight: 'normal',
    fontStyle: 'normal',
    textAlign: 'left',
    overflow: 'hidden',
  }
}

export const VxText = registered(
  defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
    name: 'vx-text',
    props: {
      id: { type: String, default: undefined },
      height: { type: Number, default: 24 },
      data: { type: null, default: '文本内容' },
      options: { type: Object, default: defaultTextOptions },
    },
    setup(props) {
      return () =>
        h(
          'div',
          { class: 'textContent', id: props.id, style: props.options },
          showValue(props.data),
        )
    },
  }),
  { type: 'text', label: '内容文本', icon: 'icon-text' },
)
