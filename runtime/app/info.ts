import { COLLECTION_FIELDS, INFO_FIELDS, isPlainObject, loadedInfoDefaults } from '../document'
import type { ProjectDocument, ProjectInfo } from '../document'

export type DocumentSections = Required<
  Pick<ProjectDocument, 'modules' | 'actions' | 'globalData' | 'remote' | 'plugins'>
> & { events: Record<string, unknown>; info: Record<string, unknown> }

/** Splits a (copied) document into its info and its six collections; missing ones become empty. */
export function splitDocument(doc: Record<string, unknown>): DocumentSections {
  const sections: Record<string, unknown> = { info: {} }
  const info: Record<string, unknown> = {}
  for (const [key, value] of Object.entries(doc)) {
    if ((COLLECTION_FIELDS as readonly string[]).includes(key)) sections[key] = value
    else info[key] = value
  }
  for (const key of COLLECTION_FIELDS) {
    const value = sections[key]
    if (key === 'events') sections.events = isPlainObject(value) ? value : {}
    else if (!Array.isArray(value)) sections[key] = []
  }
  sections.info = info
  return sections as DocumentSections
}

/**
 * Copies incoming info over the current info: plain objects merge one level,
 * other present values replace; fields the info does not have are dropped.
 */
export function assignInfo(current: ProjectInfo, incoming: Record<string, unknown>): ProjectInfo {
  const target = current as unknown as Record<string, unknown>
  for (const key of INFO_FIELDS) {
    if (!(key in incoming) || incoming[key] === undefined) continue
    const value = incoming[key]
    if (isPlainObject(target[key]) && isPlainObject(value))
      Object.assign(target[key] as object, value)
    else target[key] = value
  }
  return current
}

export function resetInfo(current: ProjectInfo): ProjectInfo {
  return Object.assign(current, loadedInfoDefaults())
}
