// Shapes of the project document and of the live records the runtime keeps.
// Records are plain observable objects edited in place, so most fields are
// optional: a loaded document may lack any of them and gets defaults.

export type StyleObject = Record<string, string | number | undefined>

export interface AnimSettings {
  name?: string
  init?: Record<string, string | number>
  options?: Record<string, string | number>
}

export interface ElementEvent {
  name: string
  event: string
  pams?: { delay?: number | string; [key: string]: unknown } | null | ''
  actions: string[] | null
  actionValue: Record<string, unknown>
}

export type AppEventMap = Record<string, ElementEvent>

/** Fields shared by sprites and groups. */
export interface ElementBase {
  id: string
  mid: string
  gpid: string | null
  name: string
  type: string
  title: string
  x: number
  y: number
  width: number
  height: number
  zIndex: number
  opacity?: number
  visible?: boolean
  selected?: boolean
  hover?: boolean
  padding?: string
  filter?: string
  overflow?: string
  background?: StyleObject
  border?: StyleObject
  shadow?: StyleObject
  anim?: AnimSettings
  events?: ElementEvent[]
  bind?: boolean
  [key: string]: unknown
}

export interface SpriteRecord extends ElementBase {
  angle?: number
  lock?: boolean
  options?: Record<string, unknown>
  data?: unknown
}

/** In the saved document `components` holds complete member records; at run time, summaries. */
export interface GroupRecord extends ElementBase {
  components: Array<SpriteRecord | ElementSummary>
  cstatus?: boolean
  childstatus?: Record<string, unknown>
  data?: unknown
}

export type ElementRecord = SpriteRecord | GroupRecord

export interface GridLayout {
  type: 'grid'
  colums?: string
  rows?: string
  areas?: string
}

export interface PageRecord {
  id: string
  name: string
  type: string
  title: string
  visible?: boolean
  x: number
  y: number
  layout?: GridLayout | null
  components: Array<ElementRecord | ElementSummary>
  width?: number
  height?: number
  zIndex?: number
  [key: string]: unknown
}

/** Member entry of a page or group at run time. Groups add their member ids. */
export interface ElementSummary {
  id: string
  gpid: string | null
  mid: string
  visible?: boolean
  name: string
  title: string
  type: string
  zIndex: number
  components?: string[]
}

/** Payload of the element pointer events on the bus. */
export interface SimpleData {
  id: string
  gpid: string | null
  mid: string
  visible?: boolean
  name: string
  type: string
  zIndex: number
}

export interface ActionRecord {
  id: string
  action: string
  target: string
  value: unknown
  description: string
  [key: string]: unknown
}

export interface DataTrigger {
  operator?: '==' | '>' | '<' | '>=' | '<='
  value?: unknown
  action?: string
  actionValue?: unknown
}

export interface GlobalDataItem {
  id: string
  name: string
  type: 'source' | 'remote' | 'local' | 'temp' | string
  value: unknown
  uptime?: number
  trigger?: DataTrigger | null
  [key: string]: unknown
}

export interface RemoteBodyEntry {
  key: string
  value: unknown
  path?: string
}

export interface RemoteRecord {
  id: string
  url: string
  body: RemoteBodyEntry[] | ''
  method: string
  itval: number
  extractRule: unknown
  [key: string]: unknown
}

export interface PluginRecord {
  id: string
  name: string | string[]
  title: string
  url: string
  password: string
  version: string
  uptime: number
  [key: string]: unknown
}

export interface NetworkSettings {
  host: string
  method: string
  offline: boolean
  headers: Record<string, string>
  watch: string
  [key: string]: unknown
}

/** The project's own settings: every top-level field except the six collections. */
export interface ProjectInfo {
  id: string
  title: string
  creattime: number | null
  uptime: number | null
  cover: string | null
  description: string
  width: number
  height: number
  parentSize: boolean
  background: StyleObject
  network: NetworkSettings
  scaleMode: 'auto' | 'fill' | 'none' | string
}

export interface ProjectDocument extends Partial<ProjectInfo> {
  globalData?: GlobalDataItem[]
  modules?: PageRecord[]
  actions?: ActionRecord[]
  events?: AppEventMap
  plugins?: PluginRecord[]
  remote?: RemoteRecord[]
  [key: string]: unknown
}
