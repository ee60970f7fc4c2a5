import { isReactive, isRef } from 'vue'
import { isPlainObject } from '../document'
import type { GlobalDataItem, PageRecord } from '../document'
import type { ActionHandler, HrefWindow, RequestableSource } from './host'

type Visible = { visible?: unknown; [key: string]: unknown }

/** The element, or each element of a list; anything else is skipped. */
function each(target: unknown, apply: (element: Visible) => void): void {
  const list = Array.isArray(target) ? target : [target]
  for (const element of list) if (element !== null && typeof element === 'object') apply(element)
}

/** Shown unless explicitly hidden, as the stage draws it. */
const isShown = (record: Visible): boolean => record.visible !== false

// Documents travel between people in exported packages; a link must not run script in the page.
const SAFE_SCHEMES = new Set(['http:', 'https:', 'mailto:', 'tel:'])

export function isSafeAddress(url: string, base?: string): boolean {
  try {
    return SAFE_SCHEMES.has(new URL(url, base ?? 'http://localhost/').protocol)
  } catch {
    return false
  }
}

export const show: ActionHandler = (target, value) =>
  each(target, (element) => {
    element.visible = value
  })

export const toggle: ActionHandler = (target) =>
  each(target, (element) => {
    element.visible = !isShown(element)
  })

/** A data reference held in `data` is replaced by the literal. */
export const sendData: ActionHandler = (target, value) =>
  each(target, (element) => {
    element.data = value
  })

/** Only content pages take part; fixed and pop-up pages keep their state. */
export const singleModule: ActionHandler = (pages: PageRecord[], value) => {
  if (!Array.isArray(pages)) return
  for (const page of pages) if (page?.type === 'content') page.visible = page.id === value
}

export const popup: ActionHandler = (page: PageRecord | null, value) => {
  if (page?.type !== 'overlayer') return
  page.visible = value === true || value === false ? value : !isShown(page)
}

export const readRemote: ActionHandler = (source: RequestableSource | null, value) => {
  if (typeof source?.request !== 'function') return
  const sent = source.request(undefined, value) as Promise<unknown> | undefined
  // The source records its own failure; nothing may escape as an unhandled rejection.
  if (typeof sent?.catch === 'function') sent.catch((error) => console.error(error))
}

/** An observable object item takes the value's keys; any other item is replaced. */
export const setGData: ActionHandler = (item: GlobalDataItem | null, value) => {
  if (!item) return
  const current = item.value
  if (isRef(current)) current.value = value
  else if (isReactive(current) && isPlainObject(current) && isPlainObject(value)) {
    Object.assign(current, value)
  } else item.value = value
}

export const reviewData: ActionHandler = (record, value) => {
  if (!record || typeof record !== 'object' || !isPlainObject(value)) return
  if (value.id !== undefined && value.id !== null && value.id !== '') {
    console.warn(value.id + '不能替换')
    return
  }
  Object.assign(record, value)
}

/**
 * "a" navigates the current window; any other value names the browsing
 * context to open in, an empty one (or "_blank") a new one, which gets no
 * handle back to this page.
 */
export function hrefHandler(view: () => HrefWindow | undefined): ActionHandler {
  return (url, value) => {
    const win = view()
    if (!win || typeof url !== 'string' || !url) return
    if (!isSafeAddress(url, win.location.href)) {
      console.warn(url + '不是可打开的地址')
      return
    }
    if (value === 'a') {
      win.location.href = url
      return
    }
    const name = typeof value === 'string' ? value : ''
    if (!name || name === '_blank') win.open(url, '_blank', 'noopener')
    else win.open(url, name)
  }
}

/** The built-in handler table, `href` going through the given window. */
export function builtinHandlers(view: () => HrefWindow | undefined): Record<string, ActionHandler> {
  return {
    show,
    toggle,
    sendData,
    href: hrefHandler(view),
    singleModule,
    popup,
    readRemote,
    setGData,
    reviewData,
  }
}
