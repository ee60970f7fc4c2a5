import { afterEach, beforeEach, expect, it } from 'vitest'
import { toRaw } from 'vue'
import type { ElementSummary } from '../document'
import { createHelper, type ZDirection } from '../helper'
import type { ElementStore } from './element-store'
import { captureConsole, makeStore } from './testing'

let output: ReturnType<typeof captureConsole>
beforeEach(() => {
  output = captureConsole()
})
afterEach(() => output.restore())

/** mulberry32: small, seedable, good enough to pick operations. */
function random(seed: number) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed)
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296
  }
}

const SUMMARY_FIELDS = ['id', 'gpid', 'mid', 'visible', 'name', 'title', 'type', 'zIndex'] as const

function problems(store: ElementStore): string[] {
  const found: string[] = []
  const listedIn = new Map<string, string>()
  const containers = [...store.modules.list(), ...store.groups.list()]
  for (const container of containers) {
    for (const summary of container.components as ElementSummary[]) {
      if (listedIn.has(summary.id)) found.push(`${summary.id} listed twice`)
      listedIn.set(summary.id, container.id)
      if (summary !== store.esSimple.get(summary.id)) found.push(`${summary.id} stale summary`)
      if (container.type === 'group' && !store.sprites.has(summary.id)) {
        found.push(`${container.id} holds non-sprite ${summary.id}`)
      }
    }
  }
  const elements = store.getElements()
  for (const record of elements) {
    const home = record.gpid || record.mid
    if (listedIn.get(record.id) !== home) found.push(`${record.id} not listed in ${home}`)
    if (record.gpid && store.groups.get(record.gpid)?.mid !== record.mid) {
      found.push(`${record.id} mid differs from its group's`)
    }
    if (!store.modules.has(record.mid)) found.push(`${record.id} on unknown page`)
    const summary = toRaw(store.esSimple.get(record.id)) as Record<string, unknown> | undefined
    for (const key of SUMMARY_FIELDS) {
      if (summary?.[key] !== (record[key] ?? (key === 'gpid' ? null : undefined))) {
        found.push(`${record.id}.${key} out of step`)
      }
    }
    if (record.type === 'group') {
      const ids = (record.components as ElementSummary[]).map((s) => s.id)
      if (JSON.stringify(summary?.components) !== JSON.stringify(ids)) {
        found.push(`${record.id} member ids out of step`)
      }
    }
    if (!store.unwatchs.has(record.id)) found.push(`${record.id} unwatched`)
  }
  if (listedIn.size !== elements.length) found.push('a listed id has no record')
  if (store.esSimple.size !== elements.length) found.push('summaries without records')
  if (store.elements.size !== elements.length + store.modules.size) found.push('elements map')
  return found
}

it.each([1, 7, 2024])('random edits keep the store consistent (seed %i)', (seed) => {
  const next = random(seed)
  const pick = <T>(list: T[]): T | undefined => list[Math.floor(next() * list.length)]
  const store = makeStore()
  const helper = createHelper({ mData: store })
  store.fillData([{ id: 'p1' }, { id: 'p2', type: 'fixed' }])
  const pages = ['p1', 'p2']
  const topLevel = (page: string) => store.getMyElements(page).map((s) => s.id)
  const anyElement = () => pick(store.getElements().map((r) => r.id))

  const operations: Array<() => unknown> = [
    () => store.addSprite(pick(['vx-box', 'vx-text'])!, { mid: pick(pages), x: next() * 100 }),
    () => {
      const group = pick(store.getGroupList())
      if (group) store.addSprite({ name: 'vx-box' }, group.mid, group.id)
    },
    () => {
      const id = anyElement()
      if (id) store.delElement(id, true)
    },
    () => {
      const page = pick(pages)!
      const ids = topLevel(page).filter(() => next() < 0.4)
      if (ids.length) store.bindGroup(ids, page)
    },
    () => {
      const group = pick(store.getGroupList())
      if (group) store.unbindGroup(group.id)
    },
    () => {
      const id = anyElement()
      if (id) helper.setZindex(id, pick<ZDirection>(['up', 'down', 'top', 'bottom'])!)
    },
    () => {
      const id = anyElement()
      if (id) helper.setIndex(id, Math.floor(next() * 4))
    },
    () => {
      const id = anyElement()
      if (id) helper.copyAdd(id, { x: 1 })
    },
    () => {
      const sprite = pick(store.getSpriteList())
      if (sprite) sprite.title = 'renamed ' + next()
    },
  ]

  for (let step = 0; step < 400; step++) {
    const operation = Math.floor(next() * operations.length)
    operations[operation]()
    const found = problems(store)
    expect(found, `seed ${seed}, step ${step}, operation ${operation}`).toEqual([])
  }
  expect(output.errors()).toEqual([])
})
