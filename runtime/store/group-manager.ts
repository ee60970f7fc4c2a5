import { reactive } from 'vue'
import { ID_PREFIX, newId, nextGroupTitle } from '../document'
import type { GroupRecord } from '../document'
import { RecordMap } from './record-map'

/** Groups by id. */
export class GroupManager extends RecordMap<GroupRecord> {
  /**
   * A live group on page `mid`: defaults, then the given fields. Groups are one
   * level deep, so `gpid` stays null; members join through the store.
   */
  make(fields: Partial<GroupRecord>, mid: string): GroupRecord {
    const rest: Record<string, unknown> = { ...fields }
    delete rest.components
    return reactive({
      name: 'vx-sprite-group',
      title: nextGroupTitle(),
      x: 0,
      y: 0,
      width: 0,
      height: 0,
      zIndex: 0,
      opacity: 100,
      visible: true,
      selected: false,
      hover: false,
      padding: '',
      filter: '',
      background: {},
      border: {},
      shadow: {},
      anim: {},
      events: [],
      cstatus: false,
      childstatus: {},
      ...rest,
      id: fields.id || newId(ID_PREFIX.group),
      mid,
      gpid: null,
      type: 'group',
      components: [],
    }) as GroupRecord
  }
}
