import { describe, expect, it } from 'vitest'
import { mount } from '@vue/test-utils'
import { reactive } from 'vue'
import { VxTabs } from './tabs'

function mountTabs(interaction: boolean) {
  return mount(VxTabs, {
    props: { options: { a_color: '#f00' } },
    global: { provide: { AppSetup: reactive({ interaction }) } },
  })
}

const selected = (wrapper: ReturnType<typeof mountTabs>) =>
  wrapper.findAll('.vxTabs_item').map((tab) => tab.classes('active'))

describe('vx-tabs', () => {
  it('shows the default tabs with the first one selected', () => {
    const wrapper = mountTabs(true)
    expect(wrapper.findAll('.vxTabs_content').map((tab) => tab.text())).toEqual(['标签A', '标签B'])
    expect(selected(wrapper)).toEqual([true, false])
    expect(wrapper.find('.active .vxTabs_content').attributes('style')).toContain('color: #f00')
  })

  it('selects the clicked tab and emits its value in play mode', async () => {
    const wrapper = mountTabs(true)
    await wrapper.findAll('.vxTabs_item')[1].trigger('click')
    expect(selected(wrapper)).toEqual([false, true])
    expect(wrapper.emitted('solo-changetab')).toEqual([[2]])
  })

  it('changes nothing and emits nothing on a click in edit mode', async () => {
    const wrapper = mountTabs(false)
    await wrapper.findAll('.vxTabs_item')[1].trigger('click')
    expect(selected(wrapper)).toEqual([true, false])
    expect(wrapper.emitted('solo-changetab')).toBeUndefined()
  })

  it('shows a picture for a tab with an icon', () => {
    const wrapper = mount(VxTabs, {
      props: { data: [{ label: 'A', value: 1, icon: 'a.png' }], options: { icon_width: '20px' } },
    })
    const img = wrapper.find('img')
    expect(img.attributes('src')).toBe('a.png')
    expect(img.attributes('style')).toContain('width: 20px')
  })
})
