import { describe, expect, it } from 'vitest'
import { mount } from '@vue/test-utils'
import { imageStyle } from './image'
import { PICTURE_PLACEHOLDER, cssUrl } from './placeholders'
import { VxVideo, videoAttributes } from './video'

describe('vx-image', () => {
  const placeholder = cssUrl(PICTURE_PLACEHOLDER)

  it.each([
    [{ src: 'a.png' }, {}, { backgroundImage: 'url("a.png")' }],
    [{ src: '' }, {}, { backgroundImage: placeholder }],
    [
      null,
      { backgroundSize: 'cover', backgroundRepeat: null, backgroundPosition: '' },
      { backgroundImage: placeholder, backgroundSize: 'cover' },
    ],
  ])('styles %j with %j', (data, options, expected) => {
    expect(imageStyle(data, options)).toEqual(expected)
  })

  it('escapes quotes and line breaks in addresses', () => {
    expect(cssUrl('a"b\\c\nd')).toBe('url("a\\22 b\\5c c\\a d")')
  })
})

describe('vx-video', () => {
  it('puts the options on the video as attributes, with the dark placeholder behind it', () => {
    const video = mount(VxVideo, {
      props: {
        data: { src: 'v.mp4' },
        options: { poster: 'p.png', loop: true, controls: false, showbg: true },
      },
    }).find('video')
    expect(video.attributes()).toMatchObject({
      class: 'myvideo',
      src: 'v.mp4',
      poster: 'p.png',
      showbg: 'true',
    })
    expect(video.element.loop).toBe(true)
    expect(video.element.controls).toBe(false)
    expect(video.attributes('style')).toContain('background-color: #121212')
  })

  it('drops listener and content fields of the options', () => {
    expect(videoAttributes({ onClick: 'x', ONERROR: 'y', innerHTML: '<b>', muted: true })).toEqual({
      muted: true,
    })
  })
})
