import { expect, it } from 'vitest'
import { makeStore } from '../store/testing'
import { createHelper } from './helper'

it.each([
  ['p2', undefined, { p1: false, p2: true, pop: false, f: undefined }],
  ['p2', 'pop', { p1: false, p2: true, pop: true, f: undefined }],
  ['p1', ['p2', 'f'], { p1: true, p2: true, pop: false, f: undefined }],
])('changeModuleShow(%s, keep %j)', (pageId, keep, visible) => {
  const mData = makeStore()
  mData.fillData([
    { id: 'p1', type: 'content', visible: true },
    { id: 'p2', type: 'content', visible: true },
    { id: 'pop', type: 'overlayer', visible: true },
    { id: 'f', type: 'fixed' },
  ])
  createHelper({ mData }).changeModuleShow(pageId, keep)
  const shown = Object.fromEntries(mData.getModuleList().map((p) => [p.id, p.visible]))
  expect(shown).toEqual(visible)
})

it('takes operations added by later features', () => {
  const mData = makeStore()
  const helper = createHelper({ mData }, (appData) => ({
    pageCount: () => appData.mData.getModules().size,
  }))
  mData.fillData([])
  expect(helper.pageCount()).toBe(1)
  expect(helper.jsonData('{"a":1}')).toEqual({ a: 1 })
})
