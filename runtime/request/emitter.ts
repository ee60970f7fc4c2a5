type Listener = (...args: any[]) => void

/** Named events with plain listeners, for request objects and remote sources. */
export class Emitter {
  private readonly listeners = new Map<string, Listener[]>()

  on(name: string, listener: Listener): void {
    const list = this.listeners.get(name) ?? []
    list.push(listener)
    this.listeners.set(name, list)
  }

  off(name: string, listener?: Listener): void {
    if (!listener) {
      this.listeners.delete(name)
      return
    }
    const list = this.listeners.get(name)?.filter((l) => l !== listener)
    if (list?.length) this.listeners.set(name, list)
    else this.listeners.delete(name)
  }

  emit(name: string, ...args: unknown[]): void {
    for (const listener of [...(this.listeners.get(name) ?? [])]) {
      try {
        listener(...args)
      } catch (error) {
        // One faulty listener must not keep the others from their answer.
        console.error(error)
      }
    }
  }

  removeAllListeners(): void {
    this.listeners.clear()
  }
}
