import { jsonToParams } from '../utils'
import { requestEnv, type RequestEnv } from './env'

/** One request: address, method, data and abort signal, with optional overrides. */
export interface RequestDescriptor {
  url: string
  method?: string
  data?: unknown
  signal?: AbortSignal
  mode?: RequestMode
  headers?: Record<string, string>
  /** Fetch options that override everything the routine set. */
  customize?: RequestInit & Record<string, unknown>
}

/** The project's network settings (header values already resolved); every key overrides a default. */
export interface RequestSettings {
  host?: string
  /** Local-storage key whose value goes out as "Authorization". */
  token?: string
  /** How the answer body is read: "json", "text", "blob", "arrayBuffer"… */
  responseType?: string
  method?: string
  mode?: RequestMode
  headers?: Record<string, string>
  [key: string]: unknown
}

export const DEFAULT_HEADERS: Readonly<Record<string, string>> = Object.freeze({
  'Access-Control-Allow-Origin': '*',
  'Content-Type': 'application/json',
})

const DEFAULT_SETTINGS = {
  host: '',
  token: 'token',
  responseType: 'json',
  method: 'get',
  mode: 'cors' as RequestMode,
}

/** The failure of an answer whose body cannot be read as the expected type. */
export const INVALID_ANSWER = '接口返回数据格式错误'

function isAbsolute(url: string): boolean {
  return url.startsWith('http://') || url.startsWith('https://')
}

function readToken(key: string, env: RequestEnv): string | null {
  try {
    return env.storage()?.getItem(key) ?? null
  } catch {
    return null
  }
}

function withQuery(address: string, data: unknown): string {
  const query = jsonToParams(data as Record<string, unknown>)
  return address + (address.includes('?') ? '&' : '?') + query
}

function postBody(data: unknown, contentType: string | undefined): BodyInit | null | undefined {
  if (contentType === 'application/json') return JSON.stringify(data)
  // A plain object sent as it is would travel as "[object Object]"; a form type gets it encoded.
  if (contentType?.startsWith('application/x-www-form-urlencoded') && isRecord(data)) {
    return jsonToParams(data)
  }
  return data as BodyInit
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return (
    typeof value === 'object' && value !== null && Object.getPrototypeOf(value) === Object.prototype
  )
}

async function readAnswer(response: Response, responseType: string): Promise<unknown> {
  if (responseType === 'json') {
    const text = await response.text()
    try {
      return JSON.parse(text)
    } catch (cause) {
      throw Object.assign(new Error(INVALID_ANSWER + ': json'), { cause, status: response.status })
    }
  }
  const reader = (response as unknown as Record<string, unknown>)[responseType]
  if (typeof reader !== 'function') throw new Error(INVALID_ANSWER + ': ' + responseType)
  return (reader as () => Promise<unknown>).call(response)
}

/**
 * Sends one request with the project's network settings and answers the
 * parsed body whatever the HTTP status. Rejects on a network failure, an
 * abort, or a body that cannot be read as `responseType`.
 */
export async function httpRequest(
  descriptor: RequestDescriptor,
  settings: RequestSettings = {},
  env: RequestEnv = requestEnv,
): Promise<unknown> {
  const headers: Record<string, string> = { ...DEFAULT_HEADERS, ...settings.headers }
  const set = { ...DEFAULT_SETTINGS, ...settings }
  const url = String(descriptor.url ?? '')
  let address = isAbsolute(url) ? url : (set.host ?? '') + url

  const token = set.token ? readToken(String(set.token), env) : null
  const finalHeaders: Record<string, string> = {
    ...headers,
    ...(token ? { Authorization: token } : {}),
    ...descriptor.headers,
  }
  const method = descriptor.method || set.method || 'get'
  const init: RequestInit = {
    method,
    mode: descriptor.mode || set.mode,
    signal: descriptor.signal,
    headers: finalHeaders,
  }
  if (method.toUpperCase() === 'POST') {
    init.body = postBody(descriptor.data, finalHeaders['Content-Type'])
  } else {
    address = withQuery(address, descriptor.data)
  }
  Object.assign(init, descriptor.customize)

  const response = await env.fetch(address, init)
  return readAnswer(response, String(set.responseType || 'json'))
}
