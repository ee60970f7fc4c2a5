import type { GlobalDataItem, PageRecord } from '../document'

/** A remote source as the actions see it: requested with extra body parameters. */
export interface RequestableSource {
  request?: (callback?: unknown, extraBody?: unknown) => unknown
}

/**
 * What the controller and its handlers need of the application. Handlers run
 * with the application as `this`, so plugin handlers see the whole object.
 */
export interface ActionHost {
  id: string
  data: {
    mData: {
      getElement(id: string): unknown
      getModule(id: string): PageRecord | null | undefined
      getModuleList(): PageRecord[]
    }
    rData: { getRemote(idOrUrl: string, byUrl?: boolean): unknown }
    gData: { getGData(id: string): GlobalDataItem | null }
    getAppData(): unknown
  }
}

/** The window `href` navigates or opens through; tests hand in their own. */
export interface HrefWindow {
  location: { href: string }
  open(url: string, target?: string, features?: string): unknown
}

export type ActionHandler = (this: any, target: any, value: any) => unknown
