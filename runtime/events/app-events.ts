import type { ElementEvent } from '../document'
import { interval, timeout } from '../utils'
import { hasActions, runEventActions, type EventHost } from './fire'
import { delayOf } from './timers'

/** What the application events need: the host to fire with and its events manager. */
export interface AppEventsHost extends EventHost {
  data: EventHost['data'] & {
    eData: { getGAction(event: string): ElementEvent | Record<string, ElementEvent> | undefined }
  }
}

/** The sprite id application events post their actions with. */
export const APP_SOURCE = 'app'

function record(app: AppEventsHost, event: string): ElementEvent | undefined {
  return app.data.eData.getGAction(event) as ElementEvent | undefined
}

/**
 * Starts the application events once per stage mount, in play mode only:
 * "launch" runs at once, "interval" repeats and "timeout" runs once after
 * `pams.delay`. The timers live in the shared registries, which the stage
 * empties when it unmounts. Edited actions apply at the next tick, edited
 * delays at the next mount.
 */
export function startAppEvents(app: AppEventsHost): void {
  if (app.AppSetup.interaction !== true) return
  const fire = (event: string) => {
    const live = record(app, event)
    if (app.AppSetup.interaction === true && hasActions(live)) {
      runEventActions(app, live!, APP_SOURCE)
    }
  }
  const launch = record(app, 'launch')
  if (hasActions(launch)) runEventActions(app, launch!, APP_SOURCE)
  const repeat = record(app, 'interval')
  if (hasActions(repeat)) {
    interval.add(() => fire('interval'), delayOf(repeat!.pams), `app_interval_${app.id}`)
  }
  const once = record(app, 'timeout')
  if (hasActions(once)) {
    timeout.add(() => fire('timeout'), delayOf(once!.pams), `app_timeout_${app.id}`)
  }
}
