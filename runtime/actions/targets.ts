import type { ActionHost } from './host'

const isEmpty = (target: unknown): boolean =>
  target === undefined || target === null || target === ''

/** An editor that stores one choice as a list of one gives that one id. */
function single(target: unknown): string {
  if (Array.isArray(target) && target.length === 1) return String(target[0])
  return String(target ?? '')
}

/** Element records for one id or a list, in order; ids without an element are skipped. */
function elements(app: ActionHost, target: unknown): unknown {
  if (isEmpty(target)) return {}
  const { mData } = app.data
  if (Array.isArray(target)) {
    return target.map((id) => mData.getElement(String(id))).filter((record) => record != null)
  }
  return mData.getElement(String(target)) ?? null
}

/** What a handler of the given target kind receives for the action's `target`. */
export function resolveTarget(app: ActionHost, kind: string, target: unknown): unknown {
  const { data } = app
  switch (kind) {
    case 'component':
    case 'components':
      return elements(app, target)
    case 'app':
      return data.getAppData()
    case 'url':
      return target
    case 'modules':
      return data.mData.getModuleList()
    case 'module':
      return data.mData.getModule(single(target)) ?? null
    case 'remote':
      return data.rData.getRemote(single(target), true) ?? null
    case 'gdata':
      return data.gData.getGData(single(target)) ?? null
    default:
      return target
  }
}

/** For a handler without a catalogue entry: the element with that id, else the page. */
export function resolveUncatalogued(app: ActionHost, target: unknown): unknown {
  const id = single(target)
  const { mData } = app.data
  return mData.getElement(id) ?? mData.getModule(id) ?? null
}
