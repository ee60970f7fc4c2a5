import type { ScreenApp } from '../app/screen-app'

/**
 * Extension point: the application events ("launch", "interval", "timeout"),
 * started once each time the stage mounts in play mode, right after
 * "stage-mounted". Their timers belong to the shared registries, which the
 * stage empties when it unmounts. Until the events layer fills it in,
 * nothing starts.
 */
export function startAppEvents(_app: ScreenApp): void {}
