// The page's named-command registry: screens open each other's dialogs and
// run each other's operations by name, through this one dispatcher.

export type CommandFn = (...args: any[]) => unknown

export interface CommandRegistry {
  /** Registers `fn`; an existing name keeps its first function. */
  add(name: string, fn: CommandFn): void
  del(nameOrList: string | string[]): void
  clear(): void
  getAction(name: string): CommandFn | undefined
  /** Runs the command with the remaining arguments; its result is discarded. */
  execute(name: string, ...args: unknown[]): void
}

export function createCommandRegistry(): CommandRegistry {
  const table = new Map<string, CommandFn>()
  return Object.seal({
    add(name: string, fn: CommandFn) {
      if (typeof fn !== 'function') {
        console.error('命令[ ' + name + ' ]不是函数')
        return
      }
      if (table.has(name)) {
        console.warn(name, '命令已存在')
        return
      }
      table.set(name, fn)
    },
    del(nameOrList: string | string[]) {
      for (const name of Array.isArray(nameOrList) ? nameOrList : [nameOrList]) table.delete(name)
    },
    clear() {
      table.clear()
    },
    getAction(name: string) {
      return table.get(name)
    },
    execute(name: string, ...args: unknown[]) {
      const fn = table.get(name)
      if (!fn) {
        console.error('当前命令[ ' + name + ' ]无效')
        return
      }
      fn(...args)
    },
  })
}

export const cmd: CommandRegistry = createCommandRegistry()
