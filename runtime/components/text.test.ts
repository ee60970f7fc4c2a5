import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { mount } from '@vue/test-utils'
import { interval } from '../utils'
import { VxDateTime } from './date-time'
import { VxText } from './text'

describe('vx-text', () => {
  it.each([
    ['文本', '文本'],
    [12, '12'],
    [{ a: [1] }, '{\n  "a": [\n    1\n  ]\n}'],
    [null, ''],
  ])('shows %j as %j with the options as style', (data, text) => {
    const box = mount(VxText, { props: { data, options: { color: '#123456' } } }).find(
      '.textContent',
    )
    expect(box.element.textContent).toBe(text)
    expect(box.attributes('style')).toContain('color: #123456')
  })
})

describe('vx-date-time', () => {
  beforeEach(() => {
    vi.useFakeTimers()
    vi.setSystemTime(new Date(2024, 1, 3, 5, 7, 9))
  })
  afterEach(() => vi.useRealTimers())

  it('shows the time by its pattern every second until it is unmounted', async () => {
    const wrapper = mount(VxDateTime, { props: { options: { format: 'hh:mm:ss', color: 'red' } } })
    const box = wrapper.find('.dateTime')
    expect(box.text()).toBe('05:07:09')
    expect(box.attributes('style')).toBe('color: red;')
    await vi.advanceTimersByTimeAsync(1000)
    expect(box.text()).toBe('05:07:10')
    const timers = interval.size
    wrapper.unmount()
    expect(interval.size).toBe(timers - 1)
  })
})
