import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { isReactive } from 'vue'
import { eventBus } from '../bus'
import { loadedApp, quietConsole, sampleDocument } from '../actions/testing'

let log: ReturnType<typeof quietConsole>
beforeEach(() => {
  log = quietConsole()
})
afterEach(() => {
  eventBus.clear()
  vi.restoreAllMocks()
})

/** An application whose registry knows "vx-tabs" and its declared event. */
async function appWithTabs() {
  const app = await loadedApp(sampleDocument({ actions: [{ id: 'AC_1', action: 'show' }] }))
  app.component.add({ name: 'vx-tabs', emits: ['solo-changetab'] })
  app.data.mData.getElement('b')!.name = 'vx-tabs'
  return app
}

describe('element events of the helper', () => {
  it('makes event records from the catalogue or the component, else false', async () => {
    const { helper } = await appWithTabs()
    expect(helper.newEventData('timeout')).toEqual({
      name: '延迟任务',
      event: 'timeout',
      pams: { delay: 1000 },
      actions: [],
      actionValue: {},
    })
    expect(helper.newEventData('solo-changetab', 'vx-tabs')).toMatchObject({
      name: 'solo-changetab',
      pams: '',
    })
    expect(helper.newEventData('solo-changetab', 'vx-text')).toBe(false)
  })

  it('adds once, finds, edits and removes an element event', async () => {
    const { helper } = await appWithTabs()
    const added = helper.addEvent('b', 'interval', { delay: 300 })!
    expect(isReactive(added)).toBe(true)
    expect(helper.addEvent('b', 'interval')).toBe(added)
    expect(helper.addEvent('b', 'solo-changetab')).toMatchObject({ event: 'solo-changetab' })
    expect(helper.getEvent('b', 'solo-changetab', true)).toBe(1)
    expect(helper.getEvent('b', 'click', true)).toBe(-1)
    expect(helper.getEvent('b', 'click')).toBeNull()
    expect(helper.editEvent('b', 'interval', { delay: 50 })!.pams).toEqual({ delay: 50 })
    expect(helper.removeEvent('b', 'interval')!.map((e) => e.event)).toEqual(['solo-changetab'])
    expect(helper.removeEvent('b', 'interval')).toBeNull()
    expect(helper.getEvent('a')).toEqual([])
    expect(helper.getEvent('gone')).toBeNull()
  })

  it.each([
    ['a', 'nothing', 'nothing事件名称不对'],
    ['gone', 'click', '缺少组件数据'],
  ])('addEvent(%s, %s) warns and answers null', async (id, event, warning) => {
    const { helper } = await appWithTabs()
    expect(helper.addEvent(id, event)).toBeNull()
    expect(log.warnings()).toContain(warning)
  })

  it('binds actions to element events, sets per-event values, unbinds and deletes', async () => {
    const app = await appWithTabs()
    const { helper } = app
    helper.addEvent('a', 'click')
    helper.addEventAction('AC_1', 'a', 'click')
    helper.addEventAction('AC_1', 'a', 'click')
    helper.addEventAction('AC_2', 'a', 'click')
    helper.addEventAction('AC_1', 'c', 'click')
    expect(log.warnings()).toContain('c中click事件不存在')
    helper.editEventAction('AC_1', 'a', 'click', 'GD_query?data.x')
    const click = helper.getEvent('a', 'click') as any
    expect(click).toMatchObject({
      actions: ['AC_1', 'AC_2'],
      actionValue: { AC_1: 'GD_query?data.x' },
    })
    expect(helper.getSpriteActions()).toEqual([
      { sname: 'Ta', sid: 'a', event: 'click', id: 'AC_1' },
      { sname: 'Ta', sid: 'a', event: 'click', id: 'AC_2' },
    ])
    expect(helper.getSpriteActions('a', 'timeout')).toEqual([])
    helper.removeEventAction('AC_1', 'a', 'click', true)
    expect(click.actions).toEqual(['AC_2'])
    expect(click.actionValue).toEqual({})
    expect(app.data.aData.getActionData('AC_1')).toBeUndefined()
  })

  it('forwards owner "app" to the application events', async () => {
    const app = await appWithTabs()
    const { helper } = app
    helper.addEventAction('AC_1', 'app', 'interval')
    helper.addEventAction('AC_1', 'app', 'interval')
    helper.addEventAction('AC_1', 'app', 'hover')
    helper.editEventAction('AC_1', 'app', 'interval', 5)
    expect(app.data.eData.getGAction('interval')).toMatchObject({
      name: '定时任务',
      pams: { delay: 1000 },
      actions: ['AC_1'],
      actionValue: { AC_1: 5 },
    })
    expect(log.warnings()).toEqual(['AC_1当前动作已存在', '当前应用中hover事件不存在'])
    helper.removeEventAction('AC_1', 'app', 'interval')
    expect(app.data.eData.getGAction('interval')).toMatchObject({ actions: [] })
    expect(app.data.eData.delGAction('interval')).toBe('interval')
    expect(app.getData().events).toEqual({})
  })
})
