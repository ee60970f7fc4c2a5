// Start-up of the player script: every "zvPlay" box that names a project gets
// its own view application, once.
import { createApp, type Component } from 'vue'

export const PLAYER_VERSION = '0.2.32'

export interface StartOptions {
  root: Component
  player: Component
  /** Resolves when the runtime (its cipher module included) is ready. */
  ready: Promise<unknown>
  doc?: Document
}

// Per page, across repeated start-ups.
const mounted = new WeakSet<Element>()

/** Mounts the boxes not mounted yet; answers how many it took on. */
export function mountPlayers({ root, player, ready, doc = document }: StartOptions): number {
  // Mount even if preparing failed: loading then reports why.
  const settled = ready.then(
    () => undefined,
    () => undefined,
  )
  let count = 0
  for (const box of Array.from(doc.getElementsByClassName('zvPlay'))) {
    const data = box.getAttribute('data-data')
    if (!data || mounted.has(box)) continue
    mounted.add(box)
    count++
    void settled.then(() => createApp(root, { data }).component('zv-play', player).mount(box))
  }
  return count
}

export function removePageLoading(doc: Document = document): void {
  doc.getElementById('pageLoading')?.remove()
}

export function logVersion(name: string, version: string): void {
  console.log(`%c${name}:${version}`, 'color:#0aa100')
}
