import { Dexie, type Table } from 'dexie'
import { DATABASE_NAME, DATABASE_SCHEMA, SCHEMA_REVISION } from './schema'
import type {
  AssetsRecord,
  DatabaseRecord,
  HistoryRecord,
  MaterialRecord,
  PacketRecord,
  PluginRow,
  ProjectRecord,
  TemplateRecord,
} from './records'

export type LocalDatabase = Dexie & {
  templates: Table<TemplateRecord, number | string>
  material: Table<MaterialRecord, number>
  assets: Table<AssetsRecord, number>
  database: Table<DatabaseRecord, number>
  packets: Table<PacketRecord, number>
  plugins: Table<PluginRow, number>
  project: Table<ProjectRecord, number>
  history: Table<HistoryRecord, number>
}

export interface DatabaseOptions {
  /** Default "datasource". */
  name?: string
  /** The IndexedDB implementation; the page's own by default (tests pass fake-indexeddb). */
  indexedDB?: IDBFactory
  IDBKeyRange?: typeof IDBKeyRange
}

/**
 * The local database with its schema declared; Dexie opens it on first use
 * (or on `open()`). The preview and the designer's local store share it.
 */
export function createDatabase(options: DatabaseOptions = {}): LocalDatabase {
  const { name = DATABASE_NAME, indexedDB, IDBKeyRange } = options
  const db = new Dexie(name, indexedDB ? { indexedDB, IDBKeyRange } : undefined)
  db.version(SCHEMA_REVISION).stores(DATABASE_SCHEMA)
  return db as LocalDatabase
}
