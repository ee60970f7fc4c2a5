import { classifyAddress } from './classify'

export interface LoadResult {
  url: string
  ok: boolean
}

export type ResourceLoader = (url: string) => Promise<LoadResult>

// One attempt per address and page: a second request shares the first
// attempt, whether it succeeded or failed.
const attempts = new WeakMap<Document, Map<string, Promise<LoadResult>>>()

export function supportsModuleScripts(doc: Document): boolean {
  return 'noModule' in doc.createElement('script')
}

/** Load one address into `doc`; never rejects, the outcome is the result value. */
export function loadResource(url: string, doc: Document = document): Promise<LoadResult> {
  let cache = attempts.get(doc)
  if (!cache) attempts.set(doc, (cache = new Map()))
  let attempt = cache.get(url)
  if (!attempt) {
    attempt = attemptLoad(url, doc)
    cache.set(url, attempt)
  }
  return attempt
}

function attemptLoad(url: string, doc: Document): Promise<LoadResult> {
  const { kind, href } = classifyAddress(url)
  const modules = supportsModuleScripts(doc)
  let el: HTMLElement
  switch (kind) {
    case 'css': {
      const link = doc.createElement('link')
      link.rel = 'stylesheet'
      link.href = href
      el = link
      break
    }
    case 'img': {
      const img = doc.createElement('img')
      img.src = href
      el = img
      break
    }
    case 'module': {
      if (!modules) return Promise.resolve({ url, ok: false })
      const script = doc.createElement('script')
      script.type = 'module'
      script.src = href
      el = script
      break
    }
    case 'nomodule':
      if (modules) return Promise.resolve({ url, ok: true })
      el = classicScript(doc, href)
      break
    default:
      el = classicScript(doc, href)
  }
  return settle(el, url, doc)
}

function classicScript(doc: Document, href: string): HTMLScriptElement {
  const script = doc.createElement('script')
  script.async = true
  script.src = href
  return script
}

function settle(el: HTMLElement, url: string, doc: Document): Promise<LoadResult> {
  return new Promise((resolve) => {
    const done = (ok: boolean) => () => {
      el.removeEventListener('load', onLoad)
      el.removeEventListener('error', onError)
      resolve({ url, ok })
    }
    const onLoad = done(true)
    const onError = done(false)
    el.addEventListener('load', onLoad)
    el.addEventListener('error', onError)
    doc.head.appendChild(el)
  })
}
