import { jsonData } from '../document'
import type { GroupRecord, SpriteRecord } from '../document'
import type { ElementStore } from '../store'
import { copy, copyAdd } from './copying'
import { eventOperations, type EventOperations, type EventsAppData } from './events'
import { changeModuleShow } from './pages'
import { setIndex, setZindex, type ZDirection } from './stacking'
import { dataOperations, type DataOperations } from './data'

/** What the editing operations need from the application data. */
export interface HelperAppData extends Partial<
  Pick<EventsAppData, 'aData' | 'eData' | 'component'>
> {
  mData: ElementStore
}

/** The editing operations on the element store. */
export interface EditingOperations {
  jsonData: typeof jsonData
  setIndex(id: string, index: number): boolean
  setZindex(id: string, direction: ZDirection): boolean
  copy(id: string, clean?: boolean): Record<string, any> | null
  copyAdd(
    id: string,
    fields?: Record<string, unknown>,
    groupId?: string | null,
  ): SpriteRecord | GroupRecord | null
  changeModuleShow(pageId: string, keep?: string | string[] | null): void
}

/**
 * Operation groups that arrive with later features (element events,
 * extraction, request bodies, option substitution) plug in through `extend`:
 * it receives the same application data and its operations are merged in.
 */
export type HelperExtension<E extends object> = (appData: HelperAppData) => E

export function createHelper<E extends object = Record<never, never>>(
  appData: HelperAppData,
  extend?: HelperExtension<E>,
): EditingOperations & EventOperations & DataOperations & E {
  const store = () => appData.mData
  const operations: EditingOperations = {
    jsonData,
    setIndex: (id, index) => setIndex(store(), id, index),
    setZindex: (id, direction) => setZindex(store(), id, direction),
    copy: (id, clean = false) => copy(store(), id, clean),
    copyAdd: (id, fields = {}, groupId = null) => copyAdd(store(), id, fields, groupId),
    changeModuleShow: (pageId, keep) => changeModuleShow(store(), pageId, keep),
  }
  return Object.assign(
    operations,
    eventOperations(appData),
    dataOperations(appData),
    extend?.(appData),
  ) as EditingOperations & EventOperations & DataOperations & E
}
