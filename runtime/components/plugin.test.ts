import { describe, expect, it, vi } from 'vitest'
import { ComponentRegistry } from '../registry'
import { sampleTable } from './echart'
import { builtinPlugin } from './plugin'

function host(controller: unknown = null) {
  const app = { vapp: null, controller, component: null as unknown as ComponentRegistry }
  app.component = new ComponentRegistry(app)
  return app
}

const TEXT_STYLE = {
  color: '#666666',
  lineHeight: '1.5',
  fontSize: '16px',
  fontWeight: 'normal',
  fontStyle: 'normal',
  textAlign: 'left',
  overflow: 'hidden',
}

describe('builtinPlugin', () => {
  it('queues the ten components in order with their palette fields', () => {
    const app = host()
    builtinPlugin(app)
    const rows = app.component.componentItems.map(({ name, type, label, icon }) => [
      name,
      type,
      label,
      icon,
    ])
    expect(rows).toEqual([
      ['vx-echart', 'chart', 'echart', 'icon-echart'],
      ['vx-image', 'media', '图片素材', 'icon-picture'],
      ['vx-video', 'media', '视频素材', 'icon-video'],
      ['vx-text', 'text', '内容文本', 'icon-text'],
      ['vx-box', 'shape', '盒子', 'icon-square'],
      ['vx-tabs', 'nav', '切换标签', 'icon-tabs'],
      ['vx-list', 'list', '数据表格', 'icon-biaoge'],
      ['vx-shape', 'shape', '图形', 'icon-sucai'],
      ['vx-date-time', 'media', '日期时间', 'icon-time'],
      ['vx-iframe', 'other', 'iframe', 'icon-browser'],
    ])
  })

  it('declares the component events', () => {
    const app = host()
    builtinPlugin(app)
    const own = (name: string) => app.component.getMyEvents(name).map((e) => e.event)
    expect(own('vx-video')).toEqual(['click-item'])
    expect(own('vx-box')).toEqual(['click-item'])
    expect(own('vx-tabs')).toEqual(['solo-changetab'])
    for (const name of ['vx-echart', 'vx-text', 'vx-list', 'vx-shape', 'vx-iframe'])
      expect(own(name)).toEqual([])
  })

  it.each([
    ['vx-echart', { width: 300, height: 200, data: sampleTable() }],
    [
      'vx-image',
      {
        data: { src: '' },
        options: { backgroundSize: null, backgroundRepeat: null, backgroundPosition: null },
      },
    ],
    [
      'vx-video',
      {
        data: { src: '' },
        options: { poster: '', loop: false, autoplay: true, controls: false, showbg: true },
      },
    ],
    ['vx-text', { height: 24, data: '文本内容', options: TEXT_STYLE }],
    ['vx-box', { background: { backgroundColor: '#66666666' }, options: [] }],
    [
      'vx-tabs',
      {
        width: 180,
        height: 50,
        data: [
          { label: '标签A', value: 1 },
          { label: '标签B', value: 2 },
        ],
        options: { vertical: false },
      },
    ],
    [
      'vx-shape',
      {
        title: 'box',
        width: 80,
        height: 80,
        x: 10,
        y: 10,
        data: '',
        options: { color: '#ff6666' },
      },
    ],
    [
      'vx-date-time',
      { width: 160, height: 28, options: { format: 'yyyy-MM-dd hh:mm:ss', ...TEXT_STYLE } },
    ],
    ['vx-iframe', { data: '' }],
  ])('gives new %s sprites their defaults', (name, defaults) => {
    const app = host()
    builtinPlugin(app)
    expect(app.component.getDefaultData(name)).toMatchObject(defaults)
  })

  it('gives fresh chart and list options to every new sprite', () => {
    const app = host()
    builtinPlugin(app)
    const a = app.component.getDefaultData('vx-echart')
    const b = app.component.getDefaultData('vx-echart')
    expect(a.options).not.toBe(b.options)
    expect(a.options).toMatchObject({ chartTheme: 'dark', chartSeries: ['bar', 'bar'], func: null })
    expect(app.component.getDefaultData('vx-list').options).toMatchObject({
      loop: true,
      rowHeight: 30,
      moveRows: 3,
      rows: 3,
      header: true,
      zebra: false,
      spsWidth: '',
    })
  })

  it('registers move and inturn only when the application has an action controller', () => {
    const useAction = vi.fn()
    builtinPlugin(host({ useAction }))
    expect(useAction.mock.calls.map(([def]) => def.action)).toEqual(['move', 'inturn'])
    expect(() => builtinPlugin(host(null))).not.toThrow()
  })
})
