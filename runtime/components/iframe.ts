import { defineComponent, h } from 'vue'
import { isPlainObject } from '../document'
import { isSet, registered } from './shared'
import './components.css'

/**
 * The address the frame may load. A "javascript:" address would run in this
 * page's origin, and frame addresses can arrive from remote data, so such
 * schemes are dropped and the frame stays empty.
 */
export function frameAddress(data: unknown): string | undefined {
  if (typeof data !== 'string') return undefined
  const address = data.trim()
  if (!address) return undefined
  // Browsers ignore control characters and blanks inside a scheme.
  const compact = [...address].filter((c) => c.charCodeAt(0) > 32).join('')
  const scheme = /^([^:/?#]*):/.exec(compact)
  if (scheme && /^(javascript|vbscript)$/i.test(scheme[1])) return undefined
  return address
}

/** `sandbox` true means every restriction (an empty token list). */
function sandboxOf(value: unknown): string | undefined {
  if (value === true) return ''
  return isSet(value) && value !== false ? String(value) : undefined
}

export const VxIframe = registered(
  defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
    name: 'vx-iframe',
    props: {
      id: { type: String, default: undefined },
      data: { type: null, default: '' },
      options: { type: Object, default: () => ({}) },
    },
    setup(props) {
      return () => {
        const options = isPlainObject(props.options) ? props.options : {}
        return h('iframe', {
          class: 'iframe',
          id: props.id,
          src: frameAddress(props.data),
          allow: Array.isArray(options.allow) ? options.allow.join(';') : '',
          csp: isSet(options.csp) ? String(options.csp) : '',
          sandbox: sandboxOf(options.sandbox),
        })
      }
    },
  }),
  { type: 'other', label: 'iframe', icon: 'icon-browser' },
)
