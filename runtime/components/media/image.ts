import { defineComponent, h } from 'vue'
import { isPlainObject } from '../../document'
import { isSet, registered } from '../shared'
import { PICTURE_PLACEHOLDER, cssUrl } from './placeholders'
import '../components.css'

const IMAGE_STYLE_KEYS = ['backgroundSize', 'backgroundRepeat', 'backgroundPosition'] as const

/** The picture's style: its address (or the placeholder) and the background options that are set. */
export function imageStyle(data: unknown, options: unknown): Record<string, string> {
  const src = isPlainObject(data) && typeof data.src === 'string' ? data.src : ''
  const style: Record<string, string> = { backgroundImage: cssUrl(src || PICTURE_PLACEHOLDER) }
  if (isPlainObject(options)) {
    for (const key of IMAGE_STYLE_KEYS) if (isSet(options[key])) style[key] = String(options[key])
  }
  return style
}

export const VxImage = registered(
  defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
    name: 'vx-image',
    props: {
      id: { type: String, default: undefined },
      data: { type: null, default: () => ({ src: '' }) },
      options: {
        type: Object,
        default: () => ({ backgroundSize: null, backgroundRepeat: null, backgroundPosition: null }),
      },
    },
    setup(props) {
      return () =>
        h('div', { class: 'image', id: props.id, style: imageStyle(props.data, props.options) })
    },
  }),
  { type: 'media', label: '图片素材', icon: 'icon-picture' },
)
