import { effectScope } from 'vue'

/**
 * Runs `setup` in a scope of its own, so watchers and derived values made
 * while a component renders outlive that component; answers the stopper.
 */
export function detachedScope<T>(setup: () => T): { value: T; stop: () => void } {
  const scope = effectScope(true)
  const value = scope.run(setup) as T
  return { value, stop: () => scope.stop() }
}
