import { afterEach, describe, expect, it, vi } from 'vitest'
import { mount } from '@vue/test-utils'
import { nextTick } from 'vue'
import { RuntimeEvents, eventBus } from '../../bus'
import { interval } from '../../utils'
import { VxList } from './list'
import { defaultListOptions } from './list-style'

const table = (rows: number) => [
  ['名称', '数量'],
  ...Array.from({ length: rows }, (_, i) => ['row' + i, i]),
]

/** happy-dom lays nothing out: rows report the height the browser would give them. */
function withRowPitch(px: number) {
  vi.spyOn(HTMLElement.prototype, 'offsetHeight', 'get').mockImplementation(function (
    this: HTMLElement,
  ) {
    return this.classList.contains('vxScroller_content')
      ? this.querySelectorAll('.vxList_row').length * px
      : 0
  })
}

afterEach(() => {
  vi.restoreAllMocks()
  interval.del()
})

describe('vx-list', () => {
  it('shows the header and the body rows, alternating row and zebra styles', () => {
    const wrapper = mount(VxList, {
      props: {
        data: table(2),
        options: { ...defaultListOptions(), loop: false, zebra: true, zebraColor: '#0f0' },
      },
    })
    const rows = wrapper.findAll('.vxList_row')
    expect(rows.map((row) => row.text())).toEqual(['名称数量', 'row00', 'row11'])
    expect(rows[0].classes()).toContain('vxList_header')
    expect(rows[1].attributes('style')).toContain('color: #ffffff')
    expect(rows[2].attributes('style')).toContain('color: #0f0')
  })

  it('duplicates the body rows once when they are taller than the window', async () => {
    withRowPitch(30)
    const wrapper = mount(VxList, { props: { data: table(10) }, attachTo: document.body })
    await nextTick()
    const scroller = wrapper.find('.vxScroller')
    expect(scroller.attributes('style')).toContain('height: 90px')
    const body = scroller.findAll('.vxList_row').map((row) => row.text())
    expect(body).toHaveLength(20)
    expect(body.slice(10)).toEqual(body.slice(0, 10))
    wrapper.unmount()
  })

  it('does not duplicate rows that fit', async () => {
    withRowPitch(30)
    const wrapper = mount(VxList, { props: { data: table(2) }, attachTo: document.body })
    await nextTick()
    expect(wrapper.find('.vxScroller').findAll('.vxList_row')).toHaveLength(2)
    wrapper.unmount()
  })

  it('follows page-state and leaves no timer or listener when unmounted', async () => {
    withRowPitch(30)
    const listeners = eventBus.listenerCount(RuntimeEvents.PAGE_STATE)
    const wrapper = mount(VxList, { props: { data: table(10) }, attachTo: document.body })
    await nextTick()
    expect(interval.size).toBe(1)
    eventBus.emit(RuntimeEvents.PAGE_STATE, { state: 'hidden', oldState: 'active' }, true)
    expect(interval.size).toBe(0)
    eventBus.emit(RuntimeEvents.PAGE_STATE, { state: 'active', oldState: 'hidden' }, true)
    expect(interval.size).toBe(1)
    wrapper.unmount()
    expect(interval.size).toBe(0)
    expect(eventBus.listenerCount(RuntimeEvents.PAGE_STATE)).toBe(listeners)
  })
})
