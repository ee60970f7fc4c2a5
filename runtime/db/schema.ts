// The local database of the designer: its name, revision and the stores with
// their indexes, in Dexie's notation ("++" auto-incremented key, "&" unique,
// "[a+b]" compound index).

export const DATABASE_NAME = 'datasource'

/** Dexie's revision; IndexedDB itself sees ten times this (510). */
export const SCHEMA_REVISION = 51

export const DATABASE_SCHEMA = Object.freeze({
  templates: 'id, pid, title',
  material: '++id, uid, name, [uid+id], [uid+name]',
  assets: '++id, mid, uid, items, &[uid+mid]',
  database: '++id, name, uid, type, uptime',
  packets: '++id, uid, pid, name, pub, data, [uid+id]',
  plugins: '++id, uid, name, url, [uid+id]',
  project: '++id, uid, pid, title, datasrc, &[uid+pid], [uid+id]',
  history: '++id, uid, pid, title, &hash, uptime',
})

export type StoreName = keyof typeof DATABASE_SCHEMA
