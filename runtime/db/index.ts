export { createDatabase, type LocalDatabase, type DatabaseOptions } from './database'
export { DATABASE_NAME, DATABASE_SCHEMA, SCHEMA_REVISION, type StoreName } from './schema'
export type * from './records'
