import type { ScreenApp } from '../app/screen-app'
import { startAppEvents as start } from '../events/app-events'

/**
 * The application events ("launch", "interval", "timeout"), started once each
 * time the stage mounts in play mode, right after "stage-mounted". Their
 * timers belong to the shared registries, which the stage empties when it
 * unmounts.
 */
export function startAppEvents(app: ScreenApp): void {
  start(app)
}
