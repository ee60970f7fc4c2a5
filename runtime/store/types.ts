import type { GroupRecord, PageRecord, SpriteRecord } from '../document'

/** What the store needs from the component registry. */
export interface ComponentSource {
  /**
   * Property defaults of a component plus its id/name/type, fresh on every
   * call; {} for an unknown name. `withId` false: no id (the store makes its own).
   */
  getDefaultData(name: string, withId?: boolean): Record<string, unknown>
  /** Installed components by name. */
  iComponents: Record<string, unknown>
  /** Definitions queued for installation. */
  componentItems?: Array<{ name?: string }>
}

export interface ElementStoreOptions {
  component: ComponentSource
  AppSetup?: Record<string, any>
  /** Back-reference to the application data that owns the store. */
  appData?: unknown
}

/** A live record of any kind the store keeps. */
export type LiveRecord = PageRecord | GroupRecord | SpriteRecord

/** A page or group: the records that list members. */
export type Container = PageRecord | GroupRecord
