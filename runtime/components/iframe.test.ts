import { describe, expect, it } from 'vitest'
import { mount } from '@vue/test-utils'
import { frameAddress, VxIframe } from './iframe'

describe('vx-iframe', () => {
  it.each([
    ['https://example.org/a?b#c', 'https://example.org/a?b#c'],
    ['/local/page.html', '/local/page.html'],
    ['page.html', 'page.html'],
    ['javascript:alert(1)', undefined],
    [' JavaScript:alert(1)', undefined],
    ['java\tscript:alert(1)', undefined],
    ['vbscript:msgbox(1)', undefined],
    ['', undefined],
    [null, undefined],
  ])('loads %j as %j', (data, address) => {
    expect(frameAddress(data)).toBe(address)
  })

  it('carries allow, csp and sandbox from the options', () => {
    const frame = mount(VxIframe, {
      props: {
        data: 'a.html',
        options: { allow: ['fullscreen', 'autoplay'], sandbox: 'allow-scripts' },
      },
    }).find('iframe')
    expect(frame.attributes()).toMatchObject({
      class: 'iframe',
      src: 'a.html',
      allow: 'fullscreen;autoplay',
      csp: '',
      sandbox: 'allow-scripts',
    })
    expect(mount(VxIframe).find('iframe').attributes('sandbox')).toBeUndefined()
  })
})
