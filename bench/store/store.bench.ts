import { bench, describe } from 'vitest'
import { reactive, watch } from 'vue'
import { jsonData } from '../../runtime/document'
import { ElementStore, type ComponentSource } from '../../runtime/store'

const components: ComponentSource = {
  iComponents: { 'vx-box': {} },
  getDefaultData: (name) =>
    name === 'vx-box' ? { id: 'x', name, type: 'box', options: { color: '#fff' }, data: '' } : {},
}

const newStore = () => new ElementStore({ component: components })

const sprite = (i: number, extra: Record<string, unknown> = {}) => ({
  id: 'sprite_' + String(i).padStart(10, '0'),
  name: 'vx-box',
  title: 'box ' + i,
  x: i % 1000,
  y: Math.floor(i / 1000) * 10,
  width: 20,
  height: 20,
  zIndex: i + 1,
  ...extra,
})

/** One page: 4500 loose sprites and 25 groups of 20 (5000 sprites in all). */
function document5000() {
  const loose = Array.from({ length: 4500 }, (_, i) => sprite(i))
  const groups = Array.from({ length: 25 }, (_, g) => ({
    id: 'group_' + String(g).padStart(10, '0'),
    type: 'group',
    zIndex: 5000 + g,
    components: Array.from({ length: 20 }, (_, m) => sprite(4500 + g * 20 + m)),
  }))
  return [{ id: 'default', components: [...loose, ...groups] }]
}

const pages = document5000()
const slow = { time: 3000, iterations: 10, warmupIterations: 2 }

describe('load 5000 sprites', () => {
  bench('fillData', () => newStore().fillData(pages), slow)
  bench('baseline: jsonData copy of the same pages', () => void jsonData(pages), slow)
})

describe('edit one record among 5000', () => {
  const store = newStore()
  store.fillData(pages)
  const record = store.getSprite('sprite_0000002500')!
  let fired = 0
  watch(
    () => ({ ...store.esSimple.get(record.id) }),
    () => fired++,
    { flush: 'sync' },
  )
  record.x = -1
  if (fired) throw new Error('a summary changed when only x did')
  const lone = reactive(jsonData(record))
  let n = 0
  bench('set x (no summary watcher runs)', () => {
    record.x = ++n
  })
  bench('set title (its summary follows)', () => {
    record.title = 't' + ++n
  })
  bench('baseline: set x on a lone reactive record', () => {
    lone.x = ++n
  })
})

describe('group / ungroup 100 sprites on a page of 5000', () => {
  const store = newStore()
  store.fillData(pages)
  const ids = Array.from({ length: 100 }, (_, i) => sprite(1000 + i).id)
  bench('bindGroup + unbindGroup', () => {
    const group = store.bindGroup(ids)
    if (!group) throw new Error('not grouped')
    store.unbindGroup(group.id)
  })
})

describe('save 5000 sprites', () => {
  const store = newStore()
  store.fillData(pages)
  bench('getModulesForSave', () => void store.getModulesForSave(), slow)
  bench('baseline: jsonData copy of the same pages', () => void jsonData(pages), slow)
})

describe('clear 5000 sprites', () => {
  bench(
    'fillData then clearData',
    () => {
      const store = newStore()
      store.fillData(pages)
      store.clearData()
    },
    slow,
  )
  bench('baseline: fillData alone', () => newStore().fillData(pages), slow)
})
