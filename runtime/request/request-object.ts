import { ID_PREFIX, isPlainObject, jsonData, newId } from '../document'
import type { NetworkSettings, RemoteBodyEntry } from '../document'
import { getBodyData, type ReferenceResolver } from './body'
import { Emitter } from './emitter'
import { httpRequest, type RequestSettings } from './http'
import { findRequest, forgetRequest, listRequest, requestSignature, sameRequest } from './table'
import { unwrapData } from '../data/holders'

export type RequestStatus = 'wait' | 'request' | 'success'

export interface RequestOptions {
  url: string
  body: RemoteBodyEntry[] | ''
  method: string
}

/** The application data a request is resolved against and sent with. */
export interface RequestContext extends ReferenceResolver {
  info: { network?: Partial<NetworkSettings> }
}

/** A user of a request object: normally a remote source. */
export interface RequestOwner {
  readonly appData: RequestContext | null
}

export type RequestCallback = (object: RequestObject) => void

function headerText(value: unknown): string {
  if (value === null || value === undefined) return ''
  return typeof value === 'object' ? JSON.stringify(value) : String(value)
}

/** A copy of the owner's network settings with each header value resolved as a data reference. */
function networkSettings(context: RequestContext | null): RequestSettings {
  if (!context) return {}
  const settings = jsonData<RequestSettings>(context.info.network)
  const headers: Record<string, string> = {}
  for (const [name, value] of Object.entries(settings.headers ?? {})) {
    headers[name] = headerText(unwrapData(context.getDataSource(value)))
  }
  settings.headers = headers
  return settings
}

/**
 * One shared HTTP request: every source with the same address and body uses
 * the same object, so they cost one request and are filled from one answer.
 * Events: "request" (the object), "success" (the answer), "error" (the failure).
 */
export class RequestObject extends Emitter {
  readonly id = newId(ID_PREFIX.request)
  options: RequestOptions
  status: RequestStatus = 'wait'
  data: unknown = null
  err: unknown = null
  /** The user whose application resolves the body and whose network settings apply. */
  owner: RequestOwner | null
  private readonly users: RequestOwner[] = []
  private controller: AbortController | null = null
  private destroyed = false

  constructor(options: RequestOptions, owner: RequestOwner) {
    super()
    this.options = { ...options }
    this.owner = owner
    this.users.push(owner)
  }

  get userCount(): number {
    return this.users.length
  }

  join(user: RequestOwner): void {
    if (!this.users.includes(user)) this.users.push(user)
  }

  /** Answers how many users remain; the next one becomes the owner when the owner leaves. */
  leave(user: RequestOwner): number {
    const at = this.users.indexOf(user)
    if (at >= 0) this.users.splice(at, 1)
    if (this.owner === user) this.owner = this.users[0] ?? null
    return this.users.length
  }

  setOptions(options: Partial<RequestOptions>): void {
    Object.assign(this.options, options)
  }

  /**
   * Sends unless the project is offline or a request is already running
   * (then the call and its callback are dropped). Settles when the answer
   * or the failure has been handled.
   */
  async request(callback?: RequestCallback, extra: Record<string, unknown> = {}): Promise<void> {
    if (this.destroyed) return
    const context = this.owner?.appData ?? null
    const settings = networkSettings(context)
    if (settings.offline === true || this.status === 'request') return

    this.status = 'request'
    this.emit('request', this)
    const controller = (this.controller = new AbortController())
    const { url, method, body } = this.options
    const data = { ...getBodyData(context, body), ...(isPlainObject(extra) ? extra : {}) }
    try {
      const answer = await httpRequest({ url, method, data, signal: controller.signal }, settings)
      if (this.destroyed) return
      this.data = answer
      this.status = 'success'
      this.err = null
      this.emit('success', answer)
    } catch (error) {
      if (this.destroyed) return
      this.status = 'success'
      this.err = error
      this.emit('error', error)
    } finally {
      if (this.controller === controller) this.controller = null
    }
    callback?.(this)
  }

  /** Stops the running request; it ends as a failure. */
  abort(): void {
    this.controller?.abort()
  }

  destroy(): void {
    this.abort()
    this.destroyed = true
    this.removeAllListeners()
    forgetRequest(this.id)
    this.users.splice(0)
    this.owner = null
    this.data = null
    this.err = null
    this.options = { url: '', body: '', method: '' }
  }
}

/** The shared request object for these options, made and listed when there is none yet. */
export function obtainRequest(options: RequestOptions, user: RequestOwner): RequestObject {
  const signature = requestSignature(options.url, options.body)
  const shared = findRequest(signature, (object) => sameRequest(object.options, options))
  if (shared) {
    shared.join(user)
    return shared
  }
  const object = new RequestObject(options, user)
  listRequest(object, signature)
  return object
}

/** A user leaves; the object is destroyed with its last user. */
export function releaseRequest(object: RequestObject, user: RequestOwner): void {
  if (object.leave(user) === 0) object.destroy()
}
