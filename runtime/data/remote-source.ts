import { reactive, shallowReactive, watch } from 'vue'
import { ID_PREFIX, isPlainObject, jsonData, newId } from '../document'
import type { RemoteBodyEntry, RemoteRecord } from '../document'
import { extractData } from '../extract'
import {
  Emitter,
  obtainRequest,
  releaseRequest,
  type RequestCallback,
  type RequestContext,
  type RequestObject,
  type RequestStatus,
} from '../request'
import { interval } from '../utils'
import { markDataHolder } from './holders'
import { detachedScope } from './scope'

/** A remote source as a document stores it; every field may be missing. */
export interface RemoteDefinition {
  id?: string | null
  url?: string
  body?: RemoteBodyEntry[] | ''
  method?: string
  itval?: number
  extractRule?: unknown
}

/** The application a source belongs to: it resolves the body, lends its network, says whether to poll. */
export interface SourceContext extends RequestContext {
  AppSetup: { interaction: boolean }
}

function copyRule(rule: unknown): unknown {
  return rule !== null && typeof rule === 'object' ? reactive(jsonData(rule)) : (rule ?? '')
}

function saveCopy(id: string, value: unknown): void {
  try {
    localStorage.setItem(id, JSON.stringify(value) ?? '')
  } catch {
    // Storage full or denied: the copy is a convenience, the data stays in memory.
  }
}

/**
 * One HTTP endpoint of the project. It joins the shared request object of
 * its address and body, keeps the last answer, and holds the answer reduced
 * by its extraction rule in `data.data`. Events: "success" (the source),
 * "error" (the failure).
 */
export class RemoteSource extends Emitter {
  readonly id: string
  url: string
  method: string
  body: RemoteBodyEntry[] | ''
  itval: number
  extractRule: unknown
  /** After a successful request its single field `data` holds the extracted result. */
  readonly data: { data?: unknown } = markDataHolder(reactive({}))
  requestObject!: RequestObject
  private readonly state = shallowReactive({
    status: 'wait' as RequestStatus,
    err: null as unknown,
    loading: false,
    sourceData: null as unknown,
  })
  private stopRuleWatch: (() => void) | null = null
  private destroyed = false

  constructor(
    definition: RemoteDefinition,
    readonly appData: SourceContext | null = null,
  ) {
    super()
    this.id = definition.id || newId(ID_PREFIX.remote)
    this.url = definition.url ?? ''
    this.method = definition.method ?? ''
    this.body = definition.body ? jsonData(definition.body) : ''
    this.itval = Number(definition.itval) || 0
    this.extractRule = copyRule(definition.extractRule)
    this.watchRule()
    this.joinRequest()
  }

  get status(): RequestStatus {
    return this.state.status
  }
  get err(): unknown {
    return this.state.err
  }
  get loading(): boolean {
    return this.state.loading
  }
  get sourceData(): unknown {
    return this.state.sourceData
  }

  private get pollId(): string {
    return 'remote_' + this.id
  }

  private readonly onRequest = (): void => {
    this.state.loading = true
    this.state.status = 'request'
  }

  private readonly onSuccess = (answer: unknown): void => {
    Object.assign(this.state, { sourceData: answer, status: 'success', loading: false, err: null })
    this.fill(answer)
    this.emit('success', this)
  }

  private readonly onError = (error: unknown): void => {
    Object.assign(this.state, { status: 'success', loading: false, err: error })
    this.emit('error', error)
  }

  private joinRequest(): void {
    const options = { url: this.url, body: this.body, method: this.method }
    this.requestObject = obtainRequest(options, this)
    this.requestObject.on('request', this.onRequest)
    this.requestObject.on('success', this.onSuccess)
    this.requestObject.on('error', this.onError)
  }

  private leaveRequest(): void {
    const object = this.requestObject
    object.off('request', this.onRequest)
    object.off('success', this.onSuccess)
    object.off('error', this.onError)
    releaseRequest(object, this)
  }

  private watchRule(): void {
    this.stopRuleWatch?.()
    this.stopRuleWatch = null
    const rule = this.extractRule
    if (rule === null || typeof rule !== 'object') return
    this.stopRuleWatch = detachedScope(() => watch(rule, () => this.refill(), { deep: true })).stop
  }

  private refill(): void {
    if (this.state.sourceData !== null) this.fill(this.state.sourceData)
  }

  /** Puts an answer into `data.data`, reduced by the rule when the rule has a known shape. */
  fill(answer: unknown): void {
    for (const key of Object.keys(this.data)) if (key !== 'data') delete (this.data as any)[key]
    const rule = this.extractRule
    const extract = Array.isArray(rule) || (isPlainObject(rule) && ('x' in rule || !!rule.name))
    this.data.data = extract ? extractData(answer, jsonData(rule)) : answer
    saveCopy(this.id, this.data.data)
  }

  /** Sends through the shared request object, then (re)starts polling. */
  request(callback?: RequestCallback, extra?: Record<string, unknown>): Promise<void> {
    if (this.destroyed) return Promise.resolve()
    const sent = this.requestObject.request(callback, extra)
    this.startPolling()
    return sent
  }

  /** Polls only in play mode; one timer per source, replaced on every request. */
  private startPolling(): void {
    if (!this.appData?.AppSetup.interaction || !(this.itval > 0)) return
    interval.add(() => void this.requestObject.request(), this.itval * 1000, this.pollId)
  }

  stopInterval(): void {
    interval.del(this.pollId)
  }

  /** Updates address, method and body when given non-empty, `itval` when a finite number. */
  setData(settings: Partial<Pick<RemoteRecord, 'url' | 'method' | 'body' | 'itval'>>): void {
    if (!isPlainObject(settings)) return
    const before = JSON.stringify([this.url, this.method, this.body])
    if (settings.url) this.url = settings.url
    if (settings.method) this.method = settings.method
    if (settings.body) this.body = jsonData(settings.body)
    if (Number.isFinite(settings.itval)) this.itval = Number(settings.itval)
    // Another address or body is another request: move to the object of the new signature.
    if (JSON.stringify([this.url, this.method, this.body]) !== before) {
      this.leaveRequest()
      this.joinRequest()
    }
  }

  /** Same shape: the rule is refilled in place (the watch refills); else replaced and refilled. */
  setExtractRule(rule: unknown): void {
    const current = this.extractRule
    if (Array.isArray(current) && Array.isArray(rule)) {
      current.splice(0, current.length, ...jsonData<unknown[]>(rule))
      return
    }
    if (isPlainObject(current) && isPlainObject(rule)) {
      const copy = jsonData<Record<string, unknown>>(rule)
      for (const key of Object.keys(current)) delete current[key]
      Object.assign(current, copy)
      return
    }
    this.extractRule = copyRule(rule)
    this.watchRule()
    this.refill()
  }

  getExtractRule(): unknown {
    const rule = this.extractRule
    return rule !== null && typeof rule === 'object' ? jsonData(rule) : rule
  }

  /** Stops a running request and empties `data`. */
  clearData(): void {
    this.requestObject.abort()
    for (const key of Object.keys(this.data)) delete (this.data as any)[key]
  }

  /** The saved form. */
  getData(): RemoteRecord {
    return {
      id: this.id,
      url: this.url,
      body: this.body || '',
      method: this.method || '',
      itval: this.itval || 0,
      extractRule: this.extractRule ? this.getExtractRule() : '',
    }
  }

  destroy(): void {
    if (this.destroyed) return
    this.destroyed = true
    this.stopInterval()
    this.stopRuleWatch?.()
    this.stopRuleWatch = null
    this.leaveRequest()
    for (const key of Object.keys(this.data)) delete (this.data as any)[key]
    this.extractRule = null
    this.removeAllListeners()
  }
}
