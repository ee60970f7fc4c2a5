import { inturn } from './inturn'
import { move } from './move'

/** What the action controller's `useAction` takes. */
export interface ActionDefinition {
  name: string
  action: string
  target: string
  valueType: string
  value: unknown
  handle: (this: unknown, target: unknown, value: unknown) => unknown
}

interface ElementLookup {
  data?: { mData?: { getElement?: (id: string) => unknown } }
}

/** The two actions the runtime ships with; handlers run with the application as `this`. */
export function builtinActions(): ActionDefinition[] {
  return [
    {
      name: '自定义动作测试',
      action: 'move',
      target: 'component',
      valueType: 'string',
      value: 100,
      handle(this: unknown, target, value) {
        const store = (this as ElementLookup | null)?.data?.mData
        const exists =
          typeof store?.getElement === 'function'
            ? (id: string) => !!store.getElement!(id)
            : undefined
        return move(target, value, { exists })
      },
    },
    {
      name: '轮换显示',
      action: 'inturn',
      target: 'components',
      valueType: 'array',
      value: '',
      handle: (target, value) => inturn(target, value),
    },
  ]
}
