import { isPlainObject } from '../../document'

/** Shows the one target element whose id is the value and hides the others. */
export function inturn(targets: unknown, value: unknown): void {
  const list = Array.isArray(targets) ? targets : [targets]
  for (const element of list) {
    if (isPlainObject(element) && typeof element.id === 'string') {
      element.visible = element.id === value
    }
  }
}
