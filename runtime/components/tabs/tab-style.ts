import { isPlainObject } from '../../document'
import { isSet } from '../shared'

export const TAB_DEFAULTS: Readonly<Record<string, string>> = Object.freeze({
  fontSize: '14px',
  color: '#969696',
  lineHeight: '50px',
  textAlign: 'center',
  backgroundColor: 'rgba(0, 0, 0, 0.1)',
  backgroundImage: '',
  margin: '1px',
  borderRadius: '0px',
})

/**
 * Style of a tab's content: each key from its option when set, else the
 * default. The selected tab looks first for the option "a_" + key.
 */
export function tabContentStyle(options: unknown, selected: boolean): Record<string, unknown> {
  const o = isPlainObject(options) ? options : {}
  const style: Record<string, unknown> = {}
  for (const [key, fallback] of Object.entries(TAB_DEFAULTS)) {
    if (selected && isSet(o['a_' + key])) style[key] = o['a_' + key]
    else style[key] = isSet(o[key]) ? o[key] : fallback
  }
  return style
}

/** Style of a tab's picture: every option named "icon_" + key, without the prefix. */
export function tabIconStyle(options: unknown): Record<string, unknown> {
  const style: Record<string, unknown> = {}
  if (!isPlainObject(options)) return style
  for (const [key, value] of Object.entries(options)) {
    if (key.startsWith('icon_') && key.length > 5) style[key.slice(5)] = value
  }
  return style
}
