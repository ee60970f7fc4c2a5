// The shell bus, separate from the runtime's own bus: application life cycle,
// token and local-data changes, and messages.

export type Listener = (...args: any[]) => unknown

interface Entry {
  fn: Listener
  ctx: unknown
  /** The caller's function when `fn` is a `once` wrapper, so `off` finds it. */
  origin?: Listener
}

// One table for every instance: a bus made elsewhere reaches the same listeners.
const listeners: Record<string, (Entry | null)[]> = Object.create(null)

export class ShellEvent {
  on(name: string, fn: Listener, ctx: unknown = this): this {
    if (typeof fn !== 'function') return this
    ;(listeners[name] ??= []).push({ fn, ctx })
    return this
  }

  once(name: string, fn: Listener, ctx: unknown = this): this {
    if (typeof fn !== 'function') return this
    const wrapper: Listener = (...args) => {
      this.off(name, wrapper)
      return fn.apply(ctx, args)
    }
    ;(listeners[name] ??= []).push({ fn: wrapper, ctx, origin: fn })
    return this
  }

  /** Blanks the entries of `fn` (or of its `once` wrapper); without `fn`, all of `name`. */
  off(name: string, fn?: Listener): this {
    const list = listeners[name]
    if (!list) return this
    list.forEach((entry, index) => {
      if (entry && (!fn || entry.fn === fn || entry.origin === fn)) list[index] = null
    })
    return this
  }

  /** Calls the listeners registered when the emit starts, each with its context. */
  emit(name: string, ...args: unknown[]): this {
    const list = listeners[name]
    if (!list) return this
    for (const entry of list.slice()) entry?.fn.apply(entry.ctx, args)
    return this
  }
}

export const event = new ShellEvent()
