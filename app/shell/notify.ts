// Toasts and dialogs through the kit's providers, which `app-router`
// publishes on the window once it renders; before that nothing is shown.
import type { DialogApi, MessageApi } from 'naive-ui'

declare global {
  interface Window {
    $message?: MessageApi
    $dialog?: DialogApi
  }
}

export const MESSAGE_TYPES = ['info', 'success', 'warning', 'error', 'loading'] as const
export const DIALOG_TYPES = ['info', 'success', 'warning', 'error'] as const

export type MessageType = (typeof MESSAGE_TYPES)[number]
export type DialogType = (typeof DIALOG_TYPES)[number]

function pick<T extends string>(known: readonly T[], type: unknown): T {
  return known.includes(type as T) ? (type as T) : ('warning' as T)
}

/** Shows a toast; a type the provider has no toast for becomes "warning". */
export function showMessage(
  text: unknown,
  type: string = 'info',
  options?: Record<string, unknown>,
) {
  const provider = window.$message
  if (!provider) return undefined
  return provider[pick(MESSAGE_TYPES, type)](String(text ?? ''), options)
}

export type DialogArg = string | (() => unknown) | Record<string, unknown>

/**
 * `content` an object: a custom dialog built from it. Otherwise `arg` decides:
 * a type name (title `content`), a confirmation callback, or settings.
 */
export function showDialog(content: unknown, arg: DialogArg = 'warning') {
  const provider = window.$dialog
  if (!provider) return undefined
  if (content !== null && typeof content === 'object') {
    return provider.create({ ...(content as object), showIcon: false, class: 'vxDialog' })
  }
  if (typeof arg === 'function') {
    return provider.warning({
      title: '提示',
      content: String(content ?? ''),
      positiveText: '确定',
      negativeText: '取消',
      transformOrigin: 'center',
      onPositiveClick: () => {
        arg()
      },
    })
  }
  if (arg !== null && typeof arg === 'object') {
    return provider.warning({ content: String(content ?? ''), ...arg })
  }
  return provider[pick(DIALOG_TYPES, arg)]({ title: String(content ?? '') })
}
