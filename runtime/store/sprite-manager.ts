import { reactive } from 'vue'
import { ID_PREFIX, newId, nextSpriteTitle } from '../document'
import type { SpriteRecord } from '../document'
import { RecordMap } from './record-map'

/** Sprites by id. */
export class SpriteManager extends RecordMap<SpriteRecord> {
  /**
   * A live sprite: the element defaults, then the component's declared
   * defaults, then each source in order. The registry hands out fresh values
   * on every call, so they are taken as they are; its fresh id is never used.
   */
  make(componentDefaults: Record<string, unknown>, ...sources: Array<Record<string, unknown>>) {
    const record: Record<string, unknown> = {
      gpid: null,
      name: '',
      type: '',
      title: nextSpriteTitle(componentDefaults.title),
      x: 0,
      y: 0,
      width: 80,
      height: 80,
      zIndex: 0,
      angle: 0,
      opacity: 100,
      visible: true,
      selected: false,
      hover: false,
      lock: false,
      padding: '',
      filter: '',
      background: {},
      border: {},
      shadow: {},
      anim: {},
      events: [],
      options: {},
      data: '',
    }
    // A property declared without a default has nothing to give.
    for (const key in componentDefaults) {
      const value = componentDefaults[key]
      if (value !== undefined && key !== 'id' && key !== 'title') record[key] = value
    }
    for (const source of sources) Object.assign(record, source)
    if (!record.id) record.id = newId(ID_PREFIX.sprite)
    return reactive(record) as SpriteRecord
  }
}
