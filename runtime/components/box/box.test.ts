import { describe, expect, it } from 'vitest'
import { mount } from '@vue/test-utils'
import { nextTick, reactive } from 'vue'
import { VxBox } from './box'

describe('vx-box', () => {
  it('places its items by the element size from "rect" and follows its changes', async () => {
    const record = reactive({ width: 200, height: 100 })
    const rect = {
      get width() {
        return record.width
      },
      get height() {
        return record.height
      },
    }
    const wrapper = mount(VxBox, {
      props: { options: [{ width: '50%', height: 10, x: 'center', y: 'bottom' }] },
      global: { provide: { rect } },
    })
    const style = () => wrapper.find('.vxBox_item').attributes('style')
    expect(style()).toContain('left: 50px')
    expect(style()).toContain('width: 100px')
    record.width = 400
    await nextTick()
    expect(style()).toContain('left: 100px')
    expect(style()).toContain('width: 200px')
  })

  it('emits the clicked item', async () => {
    const item = { width: 10, height: 10 }
    const wrapper = mount(VxBox, { props: { options: [item] } })
    await wrapper.find('.vxBox_item').trigger('click')
    expect(wrapper.emitted('click-item')).toEqual([[item]])
  })
})
