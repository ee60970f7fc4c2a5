import type { ElementSummary, GroupRecord } from '../document'

/** A member is shown by its state when its entry is set and loosely equals the group's value. */
export function matchesStatus(entry: unknown, value: unknown): boolean {
  // Loose on purpose: a state stored as 2 matches data "2" and the other way round.
  return !!entry && entry == value
}

/**
 * The members a group box shows: the visible ones, and under `cstatus` only
 * those whose `childstatus` entry matches the group's resolved data.
 */
export function shownMembers(group: GroupRecord, value: unknown): ElementSummary[] {
  const members = (group.components ?? []) as ElementSummary[]
  const visible = members.filter((member) => member.visible !== false)
  if (!group.cstatus) return visible
  const status = group.childstatus ?? {}
  return visible.filter((member) => matchesStatus(status[member.id], value))
}
