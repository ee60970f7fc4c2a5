// What the stores hold. Every store but "templates" and "history" stamps its
// records with the owner `uid` (a user id, or "private").

export type Owner = string | number

/** A project: `data` is the enciphered file, a document, or the address of an uploaded file. */
export interface ProjectRecord {
  id?: number
  uid: Owner
  pid: string
  title?: string
  cover?: string
  description?: string
  crtime?: number
  uptime?: number
  data: Blob | Record<string, any> | string
}

/** A template row as the service gives it. */
export interface TemplateRecord {
  id: number | string
  pid?: string
  title?: string
  cover?: string
  description?: string
  uptime?: number
  data?: Record<string, any> | string
}

export interface MaterialRecord {
  id?: number
  uid: Owner
  name: string
  src?: string
  method?: 'get' | 'post'
  body?: unknown
  rule?: { path?: string; key?: string }
  cover?: string
  uptime?: number
}

export interface AssetsRecord {
  id?: number
  uid: Owner
  mid: number | string
  items: string[]
}

export interface DatabaseRecord {
  id?: number
  uid: Owner
  name: string
  type?: string
  data?: unknown
  uptime?: number
}

export interface PacketRecord {
  id?: number
  uid: Owner
  pid?: string
  type?: string
  name?: string
  pub?: unknown
  data?: unknown
}

export interface PluginRow {
  id?: number
  uid: Owner
  name: string
  url: string
  title?: string
  cover?: string
  uptime?: number
}

export interface HistoryRecord {
  id?: number
  pid: string
  title?: string
  data: Record<string, any>
  note?: string
  hash: string
  uptime?: number
}
