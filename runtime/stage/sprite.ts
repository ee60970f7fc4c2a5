/* eslint-disable vue/component-definition-name-casing -- the runtime's components keep their fixed "vx-" names */
import { defineComponent, getCurrentInstance, h, provide, shallowRef, type Component } from 'vue'
import type { SpriteRecord } from '../document'
import { useScreenApp } from './context'
import { useElementBox } from './element-box'
import { resolveElementData } from './element-data'
import { liveRect, RECT_KEY } from './rect'
import { runChannel } from './run-channel'

export const NOT_FOUND = '组件没有找到'
export const NO_COMPONENT = '数据缺少组件'

/**
 * The box of one sprite. It reads its own live record, so a change of the
 * record re-renders this box alone; the inner component receives props of
 * stable identity and re-renders only when `options` or `data` change.
 */
export const VxSprite = defineComponent({
  name: 'vx-sprite',
  props: {
    id: { type: String, required: true },
    /** The sprite sits in a grid page. */
    grid: { type: Boolean, default: false },
  },
  setup(props) {
    const app = useScreenApp()
    const { mData } = app.data
    const registered = getCurrentInstance()!.appContext.components
    const id = props.id
    const read = () => mData.getElement(id) as SpriteRecord | null
    const inner = shallowRef<unknown>(null)
    provide(RECT_KEY, liveRect(read))
    const target = () => inner.value
    const box = useElementBox(app, id, 'sprite', target, runChannel(id, target))

    return () => {
      const record = read()
      if (!record) return null
      const name = record.name
      const component = name ? (registered[name] as Component | undefined) : undefined
      if (!component) {
        console.warn(name ? name + NOT_FOUND : NO_COMPONENT)
        return h('div', box.boxProps(record, props.grid), [h('div', { id })])
      }
      // The box props first: they bind the play-mode events the inner listeners come from.
      const outer = box.boxProps(record, props.grid)
      const innerProps: Record<string, unknown> = { id, options: record.options, ref: inner }
      const data = resolveElementData(app.data, record.data)
      if (data !== undefined) innerProps.data = data
      Object.assign(innerProps, box.componentListeners())
      return h('div', outer, [h(component, innerProps)])
    }
  },
})
