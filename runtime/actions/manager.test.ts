import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { eventBus } from '../bus'
import { loadedApp, quietConsole } from './testing'

let log: ReturnType<typeof quietConsole>
beforeEach(() => {
  log = quietConsole()
})
afterEach(() => {
  eventBus.clear()
  vi.restoreAllMocks()
})

describe('createActionData', () => {
  it.each([
    ['show', { target: 'a' }, { target: 'a', value: true, description: '显示隐藏Ta' }],
    ['show', { target: 'a', value: false }, { value: false, description: '显示隐藏Ta' }],
    ['show', { target: 'a', description: '藏' }, { description: '藏' }],
    ['toggle', {}, { target: '', value: null, description: '显示开关' }],
    ['href', { target: 'http://x', value: '' }, { value: '', description: '' }],
    ['singleModule', { value: 'p2' }, { target: '', value: 'p2', description: '' }],
  ])('%s with %j', async (type, fields, expected) => {
    const app = await loadedApp()
    const id = app.data.aData.createActionData(type, fields)!
    expect(id).toMatch(/^AC_.{10}$/)
    expect(app.data.aData.getActionData(id)).toMatchObject({ id, action: type, ...expected })
  })

  it('warns about a type missing from the catalogue and stores nothing', async () => {
    const app = await loadedApp()
    expect(app.data.aData.createActionData('nothing', {})).toBeNull()
    expect(log.warnings()).toContain('nothing 动作不存在')
    expect(app.data.aData.getActionList()).toEqual([])
  })
})

describe('action records', () => {
  it('lists by ids in order skipping deleted ones, and refuses an edit without id', async () => {
    const app = await loadedApp({
      id: 'A_acttest001',
      actions: [
        { id: 'AC_1', action: 'show' },
        { id: 'AC_2', action: 'toggle' },
        { id: 'AC_3', action: 'toggle' },
      ],
    })
    const { aData } = app.data
    aData.delActionData('AC_2')
    expect(aData.getActionList(['AC_3', 'AC_2', 'AC_1']).map((a) => a.id)).toEqual(['AC_3', 'AC_1'])
    expect(aData.getActionList('AC_2')).toEqual([])
    expect(aData.getActionData('AC_1')).toMatchObject({ target: 'app', value: null })
    expect(aData.editActionData({ action: 'show' })).toBeNull()
    expect(log.warnings()).toContain('没有要修改的动作信息')
  })
})
