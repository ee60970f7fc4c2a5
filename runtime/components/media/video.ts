import { defineComponent, h } from 'vue'
import { isPlainObject } from '../../document'
import { registered } from '../shared'
import { VIDEO_PLACEHOLDER, cssUrl } from './placeholders'
import '../components.css'

const UNSAFE_PROPS = new Set(['innerhtml', 'outerhtml', 'textcontent', 'innertext', 'srcdoc'])

/**
 * The options as attributes of the video. Listeners and content properties
 * are left out: options come from the document, and an `onclick` or
 * `innerHTML` field must not turn into code or markup on the page.
 */
export function videoAttributes(options: unknown): Record<string, unknown> {
  if (!isPlainObject(options)) return {}
  const out: Record<string, unknown> = {}
  for (const [key, value] of Object.entries(options)) {
    if (/^on/i.test(key) || UNSAFE_PROPS.has(key.toLowerCase())) continue
    out[key] = value
  }
  return out
}

export const VxVideo = registered(
  defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
    name: 'vx-video',
    props: {
      id: { type: String, default: undefined },
      data: { type: null, default: () => ({ src: '' }) },
      options: {
        type: Object,
        default: () => ({ poster: '', loop: false, autoplay: true, controls: false, showbg: true }),
      },
    },
    emits: ['click-item'],
    setup(props, { emit }) {
      return () => {
        const options = videoAttributes(props.options)
        const src = isPlainObject(props.data) ? props.data.src : undefined
        const style =
          options.showbg === true
            ? { backgroundColor: '#121212', backgroundImage: cssUrl(VIDEO_PLACEHOLDER) }
            : undefined
        return h('video', {
          ...options,
          class: 'myvideo',
          id: props.id,
          src: src || undefined,
          style,
          onClick: () => emit('click-item', props.data),
        })
      }
    },
  }),
  { type: 'media', label: '视频素材', icon: 'icon-video' },
)
