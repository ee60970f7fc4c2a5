/* eslint-disable vue/component-definition-name-casing -- the runtime's components keep their fixed "vx-" names */
import { defineComponent, h } from 'vue'
import type { GroupRecord } from '../document'
import { shownMembers } from './child-status'
import { useScreenApp } from './context'
import { useElementBox } from './element-box'
import { resolveElementData } from './element-data'
import { VxSprite } from './sprite'

/** The box of a group: its visible members, or under `cstatus` those of the current state. */
export const VxSpriteGroup = defineComponent({
  name: 'vx-sprite-group',
  props: {
    id: { type: String, required: true },
    /** The group sits in a grid page. */
    grid: { type: Boolean, default: false },
  },
  setup(props) {
    const app = useScreenApp()
    const { mData } = app.data
    const id = props.id
    const box = useElementBox(app, id, 'group')

    return () => {
      const record = mData.getElement(id) as GroupRecord | null
      if (!record) return null
      const value = record.cstatus ? resolveElementData(app.data, record.data) : undefined
      const members = shownMembers(record, value).map((member) =>
        h(VxSprite, { key: member.id, id: member.id }),
      )
      return h('div', box.boxProps(record, props.grid), members)
    }
  },
})
