/* eslint-disable vue/component-definition-name-casing -- the runtime's components keep their fixed "vx-" names */
import { defineComponent, h, type VNode } from 'vue'
import type { ElementSummary, PageRecord } from '../document'
import { useScreenApp } from './context'
import { isGridPage, pageStyle } from './page-style'
import { VxSprite } from './sprite'
import { VxSpriteGroup } from './sprite-group'

/** The studio outlines this wrapper around each member of a grid page. */
export const GRID_WRAPPER_CLASS = 'zv_page_grid_wrapper'

/** A member's box by its kind; only the id is passed, so the page's re-render leaves it alone. */
export function memberBox(member: ElementSummary, grid = false): VNode {
  const box = member.type === 'group' ? VxSpriteGroup : VxSprite
  return h(box, grid ? { key: member.id, id: member.id, grid } : { key: member.id, id: member.id })
}

/**
 * A page box. It iterates the page's member summaries, which do not change
 * when an element moves or restyles, so such edits never re-render the page.
 */
export const VxModule = defineComponent({
  name: 'vx-module',
  props: { id: { type: String, required: true } },
  setup(props) {
    const app = useScreenApp()
    const { data, AppSetup } = app

    return () => {
      const page = data.mData.getModule(props.id) as PageRecord | null
      if (!page) return null
      const grid = isGridPage(page)
      const members = page.components as ElementSummary[]
      const children: VNode[] = []
      const wrap = grid && AppSetup.develop
      for (const member of members) {
        if (member.visible === false) continue
        const box = memberBox(member, grid)
        children.push(wrap ? h('div', { key: member.id, class: GRID_WRAPPER_CLASS }, [box]) : box)
      }
      const design = grid ? data.appInfo.value : { width: 0, height: 0 }
      return h('div', { id: page.id, style: pageStyle(page, design) }, children)
    }
  },
})
