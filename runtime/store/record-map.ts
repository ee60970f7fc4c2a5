import { shallowReactive } from 'vue'

/**
 * An observable id → record map. Shallow: the records are reactive on their
 * own, so the map only tracks which ids exist.
 */
export class RecordMap<T extends { id: string }> {
  readonly map: Map<string, T> = shallowReactive(new Map<string, T>())

  get size(): number {
    return this.map.size
  }

  get(id: string): T | undefined {
    return this.map.get(id)
  }

  has(id: string): boolean {
    return this.map.has(id)
  }

  set(record: T): T {
    this.map.set(record.id, record)
    return record
  }

  delete(id: string): boolean {
    return this.map.delete(id)
  }

  clear(): void {
    this.map.clear()
  }

  list(): T[] {
    return [...this.map.values()]
  }
}
