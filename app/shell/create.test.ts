import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { nextTick, type App } from 'vue'
import { createMemoryHistory } from 'vue-router'
import { darkTheme } from 'naive-ui'
import AppFrame from '../components/app-frame.vue'
import { pages } from '../routes'
import { myConfig } from './config'
import { create } from './create'
import { event } from './event'
import { shellHooks } from './hooks'
import { myTheme } from './status'
import { kitTheme } from './theme'

let app: App | undefined

beforeEach(() => {
  myConfig.reset()
  myTheme.value = 'dark'
  document.body.innerHTML = '<div id="app"><div class="appLoading"></div></div>'
})

afterEach(() => {
  app?.unmount()
  app = undefined
  delete shellHooks.createLocalStore
  event.off('app-created')
  event.off('app-mounted')
  vi.restoreAllMocks()
})

function build(overrides: Parameters<typeof create>[1] = {}) {
  app = create('#app', {
    config: { system: { name: 'zve' }, frame: { kind: 'main' } },
    frame: AppFrame,
    pages,
    rOptions: { history: createMemoryHistory() },
    ...overrides,
  })
  return app
}

describe('create', () => {
  it('merges the configuration before the local store, installs plugins in order, mounts', () => {
    const order: string[] = []
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    shellHooks.createLocalStore = (prefix, items) => order.push(`store ${prefix} ${items}`)
    event.on('app-created', (frame) => order.push('created ' + JSON.stringify(frame)))
    event.on('app-mounted', () => order.push('mounted'))
    build({
      data: { localStore: 'user' },
      plugin: [() => order.push('p1'), [{ install: () => order.push('p2') }], 42 as never],
    })
    expect(order).toEqual(['store zve_ user', 'p1', 'p2', 'created {"kind":"main"}', 'mounted'])
    expect(warn).toHaveBeenCalledWith('插件格式无效', 42)
    expect(document.querySelector('.appLoading')).toBeNull()
    expect(document.querySelector('#appcontent .appFrame')).not.toBeNull()
    expect(window.$message?.info).toBeTypeOf('function')
    expect(window.$dialog?.warning).toBeTypeOf('function')
  })

  it('warns about a frame it cannot resolve and leaves the container empty', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    build({ frame: 'no-such-frame' })
    expect(warn).toHaveBeenCalledWith('没有对应的frame页面')
    expect(document.querySelector('#appcontent')?.children).toHaveLength(0)
  })

  it('mounts without a router when the route table is not a list', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    build({ pages: 'nope' as never })
    expect(error).toHaveBeenCalledWith('pages配置失败')
    expect(document.querySelector('.appFrame')).not.toBeNull()
  })
})

describe('frame', () => {
  it.each([
    ['dark', false, darkTheme],
    ['light', true, null],
    ['blue', false, null],
  ])('theme %s: body class light %s', async (theme, hasClass, kit) => {
    document.body.classList.add('other')
    build()
    myTheme.value = theme
    await nextTick()
    expect(document.body.classList.contains('light')).toBe(hasClass)
    expect(document.body.classList.contains('other')).toBe(true)
    expect(kitTheme(theme)).toBe(kit)
  })

  it('keeps the browser context menu away', () => {
    build()
    const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true })
    document.querySelector('#appcontent')!.dispatchEvent(menu)
    expect(menu.defaultPrevented).toBe(true)
  })
})
