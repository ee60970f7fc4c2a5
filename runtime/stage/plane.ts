/* eslint-disable vue/component-definition-name-casing -- the runtime's components keep their fixed "vx-" names */
import { defineComponent, h, type PropType } from 'vue'
import { isGroupId } from '../document'
import { memberBox } from './module'

/** An entry of a plane: an element id and its component name (a summary serves). */
export interface PlaneEntry {
  id: string
  name?: string
  type?: string
}

/** A box of the given style that renders the given elements; for hosts outside the stage. */
export const VxPlane = defineComponent({
  name: 'vx-plane',
  props: {
    list: { type: Array as PropType<PlaneEntry[]>, default: () => [] },
    styles: { type: Object as PropType<Record<string, unknown>>, default: () => ({}) },
  },
  setup(props) {
    return () =>
      h(
        'div',
        { style: props.styles },
        props.list
          .filter((entry) => entry && typeof entry.id === 'string')
          .map((entry) => memberBox({ ...entry, type: planeType(entry) } as any)),
      )
  },
})

function planeType(entry: PlaneEntry): string {
  const group = entry.type === 'group' || entry.name === 'vx-sprite-group' || isGroupId(entry.id)
  return group ? 'group' : 'sprite'
}
