// Containers that hold a displayed application, shared by every application of the page.
const occupied = new Set<Element>()

export function isOccupied(container: Element): boolean {
  return occupied.has(container)
}

export function occupy(container: Element): void {
  occupied.add(container)
}

export function release(container: Element | null): void {
  if (container) occupied.delete(container)
}

export function resolveContainer(dom: Element | string | null | undefined): Element | null {
  if (!dom) return null
  if (typeof dom === 'string') return document.querySelector(dom)
  return dom instanceof Element ? dom : null
}
