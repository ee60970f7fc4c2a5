import { reactive } from 'vue'

export type AppStatus = 'none' | 'create' | 'display' | 'remove' | 'destroy'

export interface AppSetup {
  /** Play mode: events, actions, timers, animations and remote refresh run. */
  interaction: boolean
  /** Scale the stage to its container by the project's scale mode. */
  scale: boolean
  /** Inside the studio: grid pages frame each child. */
  develop: boolean
  /** Cursor of elements with a click event, in play mode. */
  clickCursor: string
  /** Container of the stage: an element or a selector. */
  dom: Element | string | null
  status: AppStatus
  scaleMode: string
}

export function createAppSetup(options: Partial<AppSetup> = {}): AppSetup {
  return reactive({
    interaction: false,
    scale: false,
    develop: false,
    clickCursor: 'auto',
    dom: null,
    status: 'none',
    scaleMode: 'auto',
    ...options,
  }) as AppSetup
}
