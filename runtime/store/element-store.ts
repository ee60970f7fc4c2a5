import { effectScope, markRaw, shallowReactive, toRaw, type EffectScope } from 'vue'
import { DEFAULT_PAGE_ID, getMaxZIndex, isPlainObject, jsonData } from '../document'
import type { ElementSummary, GroupRecord, PageRecord, SpriteRecord } from '../document'
import { addSprite } from './add-sprite'
import { fillData } from './fill'
import { GroupManager } from './group-manager'
import { bindGroup, unbindGroup } from './grouping'
import { PageManager } from './page-manager'
import { clearGroups, clearModules, clearSprites } from './clear'
import { delElement, delModule, delSprite } from './remove'
import { getModulesForSave } from './save'
import { SpriteManager } from './sprite-manager'
import { makeSummary, watchSummary } from './summary-watch'
import type { ComponentSource, Container, ElementStoreOptions, LiveRecord } from './types'

/**
 * The pages, groups and sprites of one application. Records are observable
 * and edited in place; pages and groups list their members as summaries,
 * which watchers keep in step with the records.
 */
export class ElementStore {
  readonly modules = new PageManager()
  readonly groups = new GroupManager()
  readonly sprites = new SpriteManager()
  readonly elements: Map<string, LiveRecord> = shallowReactive(new Map())
  readonly esSimple: Map<string, ElementSummary> = shallowReactive(new Map())
  readonly unwatchs = new Map<string, () => void>()
  readonly component: ComponentSource
  readonly AppSetup: Record<string, any>
  readonly appData: unknown
  /** Owns the summary watchers, so no component or caller scope can stop them. */
  private scope: EffectScope = effectScope(true)

  constructor({ component, AppSetup = {}, appData = null }: ElementStoreOptions) {
    this.component = component
    this.AppSetup = AppSetup
    this.appData = appData
    markRaw(this)
  }

  isRegistered(name: string): boolean {
    const { iComponents, componentItems } = this.component
    if (Object.prototype.hasOwnProperty.call(iComponents, name)) return true
    return !!componentItems?.some((item) => item.name === name)
  }

  fillData(pages: unknown): void {
    fillData(this, pages)
  }

  /** A sprite from a component name and fields, or a sprite or whole group from a record. */
  addElement(
    source: string | Record<string, any>,
    pageOrFields?: string | Record<string, unknown> | null,
    groupId?: string | null,
  ): SpriteRecord | GroupRecord | false | null {
    if (typeof source === 'string') return this.addSprite(source, pageOrFields)
    if (!isPlainObject(source)) {
      console.warn('添加失败')
      return false
    }
    const record = jsonData<Record<string, any>>(source)
    const mid = (typeof pageOrFields === 'string' && pageOrFields) || record.mid
    if (!mid) {
      console.warn('缺少页面数据')
      return false
    }
    if (record.type !== 'group') return this.addSprite(record, mid, groupId)
    const { components, ...fields } = record
    const group = this.newGroup(fields, mid)
    if (!group) return null
    if (Array.isArray(components)) for (const m of components) this.addSprite(m, mid, group.id)
    return group
  }

  delElement(id: string, deep = true): boolean {
    return delElement(this, id, deep)
  }

  getElement(id: string): LiveRecord | null {
    return this.elements.get(id) ?? null
  }

  getElements(): Array<GroupRecord | SpriteRecord> {
    return [...this.groups.list(), ...this.sprites.list()]
  }

  /** The page or group that lists members under this id. */
  container(id: string): Container | undefined {
    return this.groups.get(id) ?? this.modules.get(id)
  }

  appendElement(summary: ElementSummary | null | undefined, containerId: string): true | null {
    const container = this.container(containerId)
    if (!container || !summary) {
      console.warn('模块添加元素数据失败')
      return null
    }
    // The array keeps the raw summary either way; handing it over raw spares
    // the framework's proxy checks on every push, which add up over a large load.
    container.components.push(toRaw(summary))
    return true
  }

  removeElement(id: string, containerId: string): boolean | null {
    if (!id || !containerId) {
      console.warn('mid && id 无效')
      return false
    }
    const container = this.container(containerId)
    if (!container) return null
    const at = (toRaw(container.components) as ElementSummary[]).findIndex((s) => s.id === id)
    if (at < 0) {
      console.warn('模块删除元素数据失败')
      return false
    }
    container.components.splice(at, 1)
    return true
  }

  newMoule(page: Partial<PageRecord> = {}): PageRecord | null {
    const fields = isPlainObject(page) ? page : {}
    if (fields.id && this.elements.has(fields.id)) {
      console.warn('模块' + fields.id + '已存在')
      return null
    }
    const record = this.modules.make(fields)
    this.modules.set(record)
    this.elements.set(record.id, record)
    return record
  }

  delModule(id: string, deep = false): boolean {
    return delModule(this, id, deep)
  }

  getModule(id: string = DEFAULT_PAGE_ID): PageRecord | null {
    return this.modules.get(id) ?? null
  }

  getModules(): ReadonlyMap<string, PageRecord> {
    return this.modules.map
  }

  /** Pages whose `key` equals a text filter, or that a predicate accepts; all without a filter. */
  getModuleList(filter?: unknown, key = 'type'): PageRecord[] {
    const pages = this.modules.list()
    if (typeof filter === 'function') return pages.filter(filter as (page: PageRecord) => boolean)
    if (filter === undefined || filter === null || filter === '') return pages
    return pages.filter((page) => page[key] === filter)
  }

  getMyElements(pageId?: string, full?: false): ElementSummary[]
  getMyElements(pageId: string | undefined, full: true): Array<GroupRecord | SpriteRecord>
  getMyElements(pageId: string = DEFAULT_PAGE_ID, full = false) {
    const page = this.modules.get(pageId)
    if (!page) return []
    const summaries = page.components.slice() as ElementSummary[]
    if (!full) return summaries
    return summaries.map((s) => this.elements.get(s.id)).filter((r) => r !== undefined)
  }

  newGroup(group: Partial<GroupRecord> = {}, pageId?: string): GroupRecord | null {
    const fields = isPlainObject(group) ? group : {}
    if (fields.id && this.elements.has(fields.id)) {
      console.warn('组合' + fields.id + '已存在')
      return null
    }
    const mid = pageId || fields.mid || DEFAULT_PAGE_ID
    if (!this.modules.get(mid) && !this.newMoule({ id: mid })) return null
    const record = this.groups.make(fields, mid)
    if (!Number(record.zIndex)) record.zIndex = this.getMaxZIndex(mid) + 1
    this.groups.set(record)
    this.elements.set(record.id, record)
    const summary = makeSummary(record)
    this.esSimple.set(record.id, summary)
    this.appendElement(summary, mid)
    this.watchSimples(record)
    return record
  }

  bindGroup(ids: string[] | string, pageId: string = DEFAULT_PAGE_ID): GroupRecord | false {
    return bindGroup(this, ids, pageId)
  }

  unbindGroup(groupId: string, reattach = true): string[] | false {
    return unbindGroup(this, groupId, reattach)
  }

  getGroup(id: string): GroupRecord | null {
    return this.groups.get(id) ?? null
  }

  getGroups(): ReadonlyMap<string, GroupRecord> {
    return this.groups.map
  }

  getGroupList(): GroupRecord[] {
    return this.groups.list()
  }

  addSprite(name: string, fields?: Record<string, unknown> | string | null): SpriteRecord | null
  addSprite(
    record: Record<string, any>,
    pageId?: string | null,
    groupId?: string | null,
  ): SpriteRecord | null
  addSprite(
    source: string | Record<string, any>,
    pageOrFields?: string | Record<string, unknown> | null,
    groupId?: string | null,
  ): SpriteRecord | null {
    return addSprite(this, source, pageOrFields, groupId)
  }

  /** Takes sprites off their group's or page's list; `deep` also drops the records. */
  delSprite(ids: string | string[], deep = true): boolean {
    return delSprite(this, ids, deep)
  }

  /** The live sprite, first given every default of its component that it lacks. */
  getSprite(id: string): SpriteRecord | null {
    const record = this.sprites.get(id)
    if (!record) return null
    const defaults = this.component.getDefaultData(record.name, false)
    for (const [key, value] of Object.entries(defaults)) {
      if (key === 'id' || value === undefined || record[key] !== undefined) continue
      record[key] = value !== null && typeof value === 'object' ? jsonData(value) : value
    }
    return record
  }

  getSprites(): ReadonlyMap<string, SpriteRecord> {
    return this.sprites.map
  }

  getSpriteList(pageId?: string): SpriteRecord[] {
    const all = this.sprites.list()
    return pageId === undefined ? all : all.filter((sprite) => sprite.mid === pageId)
  }

  getMaxZIndex(pageId: string = DEFAULT_PAGE_ID): number {
    const page = this.modules.get(pageId)
    return page ? getMaxZIndex(toRaw(page.components) as ElementSummary[]) : 0
  }

  /** (Re)starts the watcher keeping the record's summary in step; returns its stop function. */
  watchSimples(record: SpriteRecord | GroupRecord): (() => void) | null {
    if (!record?.id) return null
    this.stopWatch(record.id)
    let summary = this.esSimple.get(record.id)
    if (!summary) {
      summary = makeSummary(record)
      this.esSimple.set(record.id, summary)
    }
    const target = summary
    const stop = this.scope.run(() => watchSummary(record, target)) as () => void
    this.unwatchs.set(record.id, stop)
    return stop
  }

  /** Stops the watcher of an element's summary. */
  stopWatch(id: string): void {
    const stop = this.unwatchs.get(id)
    if (!stop) return
    stop()
    this.unwatchs.delete(id)
  }

  /** The pages with complete element records, as a saved document holds them. */
  getModulesForSave(): PageRecord[] {
    return getModulesForSave(this)
  }

  clearSprites(): void {
    clearSprites(this)
  }

  clearGroups(): void {
    clearGroups(this)
  }

  clearModules(): void {
    clearModules(this)
  }

  clearData(): void {
    // Stopping the scope at once beats thousands of single stops.
    this.scope.stop()
    this.scope = effectScope(true)
    this.unwatchs.clear()
    clearSprites(this, false)
    clearGroups(this, false)
    clearModules(this)
    this.elements.clear()
    this.esSimple.clear()
  }
}
