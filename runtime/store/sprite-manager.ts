import { reactive } from 'vue'
import { ID_PREFIX, jsonData, newId, nextSpriteTitle } from '../document'
import type { SpriteRecord } from '../document'
import { RecordMap } from './record-map'

/** Sprites by id. */
export class SpriteManager extends RecordMap<SpriteRecord> {
  /**
   * A live sprite: the element defaults, then the component's declared
   * defaults, then each source in order. The registry hands out a fresh id
   * with its defaults; that one is never used.
   */
  make(componentDefaults: Record<string, unknown>, ...sources: Array<Record<string, unknown>>) {
    const declared = jsonData<Record<string, unknown>>(componentDefaults)
    const componentTitle = declared.title
    delete declared.id
    delete declared.title
    const record: Record<string, unknown> = {
      gpid: null,
      name: '',
      type: '',
      title: nextSpriteTitle(componentTitle),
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
      ...declared,
    }
    for (const source of sources) Object.assign(record, source)
    if (!record.id) record.id = newId(ID_PREFIX.sprite)
    return reactive(record) as SpriteRecord
  }
}
