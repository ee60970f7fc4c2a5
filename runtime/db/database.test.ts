import { afterEach, describe, expect, it } from 'vitest'
import { IDBFactory, IDBKeyRange } from 'fake-indexeddb'
import { createDatabase, type LocalDatabase } from '.'

let db: LocalDatabase | null = null

afterEach(() => {
  db?.close()
  db = null
})

/** A fresh, empty IndexedDB per test. */
function open(): LocalDatabase {
  db = createDatabase({ indexedDB: new IDBFactory(), IDBKeyRange })
  return db
}

/** What IndexedDB itself holds, read without Dexie. */
async function rawSchema(database: LocalDatabase) {
  await database.open()
  const idb = database.backendDB()
  const names = [...idb.objectStoreNames]
  const tx = idb.transaction(names, 'readonly')
  const stores = Object.fromEntries(
    names.map((name) => {
      const store = tx.objectStore(name)
      const indexes = Object.fromEntries(
        [...store.indexNames].map((index) => {
          const { keyPath, unique, multiEntry } = store.index(index)
          return [index, { keyPath, unique, multiEntry }]
        }),
      )
      return [name, { keyPath: store.keyPath, autoIncrement: store.autoIncrement, indexes }]
    }),
  )
  return { name: idb.name, version: idb.version, stores }
}

const plain = (keyPath: string) => ({ keyPath, unique: false, multiEntry: false })
const compound = (paths: string[], unique = false) => ({
  keyPath: paths,
  unique,
  multiEntry: false,
})

describe('local database "datasource"', () => {
  it('opens at IndexedDB version 510 with the eight stores, their keys and indexes', async () => {
    const schema = await rawSchema(open())
    expect(schema.name).toBe('datasource')
    expect(schema.version).toBe(510)
    expect(schema.stores).toEqual({
      templates: {
        keyPath: 'id',
        autoIncrement: false,
        indexes: { pid: plain('pid'), title: plain('title') },
      },
      material: {
        keyPath: 'id',
        autoIncrement: true,
        indexes: {
          uid: plain('uid'),
          name: plain('name'),
          '[uid+id]': compound(['uid', 'id']),
          '[uid+name]': compound(['uid', 'name']),
        },
      },
      assets: {
        keyPath: 'id',
        autoIncrement: true,
        indexes: {
          mid: plain('mid'),
          uid: plain('uid'),
          items: plain('items'),
          '[uid+mid]': compound(['uid', 'mid'], true),
        },
      },
      database: {
        keyPath: 'id',
        autoIncrement: true,
        indexes: {
          name: plain('name'),
          uid: plain('uid'),
          type: plain('type'),
          uptime: plain('uptime'),
        },
      },
      packets: {
        keyPath: 'id',
        autoIncrement: true,
        indexes: {
          uid: plain('uid'),
          pid: plain('pid'),
          name: plain('name'),
          pub: plain('pub'),
          data: plain('data'),
          '[uid+id]': compound(['uid', 'id']),
        },
      },
      plugins: {
        keyPath: 'id',
        autoIncrement: true,
        indexes: {
          uid: plain('uid'),
          name: plain('name'),
          url: plain('url'),
          '[uid+id]': compound(['uid', 'id']),
        },
      },
      project: {
        keyPath: 'id',
        autoIncrement: true,
        indexes: {
          uid: plain('uid'),
          pid: plain('pid'),
          title: plain('title'),
          datasrc: plain('datasrc'),
          '[uid+pid]': compound(['uid', 'pid'], true),
          '[uid+id]': compound(['uid', 'id']),
        },
      },
      history: {
        keyPath: 'id',
        autoIncrement: true,
        indexes: {
          uid: plain('uid'),
          pid: plain('pid'),
          title: plain('title'),
          hash: { keyPath: 'hash', unique: true, multiEntry: false },
          uptime: plain('uptime'),
        },
      },
    })
  })

  it('refuses a second row for a unique index and keeps the first', async () => {
    const local = open()
    const first = await local.project.add({ uid: 'private', pid: 'A_0000000001', data: {} })
    await expect(
      local.project.add({ uid: 'private', pid: 'A_0000000001', data: { title: 'x' } }),
    ).rejects.toMatchObject({ name: 'ConstraintError' })
    // Another owner may hold the same project id.
    await local.project.add({ uid: 7, pid: 'A_0000000001', data: {} })
    await local.assets.add({ uid: 'private', mid: 3, items: [] })
    await expect(local.assets.add({ uid: 'private', mid: 3, items: ['a'] })).rejects.toMatchObject({
      name: 'ConstraintError',
    })
    await local.history.add({ pid: 'A_0000000001', data: {}, hash: 'ab' })
    await expect(
      local.history.add({ pid: 'A_0000000002', data: {}, hash: 'ab' }),
    ).rejects.toMatchObject({ name: 'ConstraintError' })

    expect(await local.project.get(first)).toMatchObject({ pid: 'A_0000000001', data: {} })
    expect(await local.project.count()).toBe(2)
  })

  it('finds rows by owner through the compound indexes', async () => {
    const local = open()
    await local.project.bulkAdd([
      { uid: 'private', pid: 'A_a', data: {} },
      { uid: 7, pid: 'A_a', data: {} },
      { uid: 7, pid: 'A_b', data: {} },
    ])
    const row = await local.project.where({ uid: 7, pid: 'A_b' }).first()
    expect(row).toMatchObject({ uid: 7, pid: 'A_b' })
    expect(await local.project.where('[uid+id]').between([7, 0], [7, Infinity]).count()).toBe(2)
    await local.templates.put({ id: 12, pid: 'A_t', title: '模板' })
    expect(await local.templates.where('pid').equals('A_t').first()).toMatchObject({ id: 12 })
  })
})
