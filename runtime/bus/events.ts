/** Names the runtime emits on its bus. */
export const RuntimeEvents = Object.freeze({
  CLICK_STAGE: 'click-stage',
  CLICK_BACKGROUND: 'click-background',
  MOUSEDOWN_BACKGROUND: 'mousedown-background',
  MOUSEUP_BACKGROUND: 'mouseup-background',
  CLICK_SPRITE: 'click-sprite',
  DBLCLICK_SPRITE: 'dblclick-sprite',
  MOUSEDOWN_SPRITE: 'mousedown-sprite',
  MOUSEUP_SPRITE: 'mouseup-sprite',
  MOUSEOVER_SPRITE: 'mouseover-sprite',
  MOUSEOUT_SPRITE: 'mouseout-sprite',
  MOUSEENTER_SPRITE: 'mouseenter-sprite',
  MOUSELEAVE_SPRITE: 'mouseleave-sprite',
  STAGE_MOUNTED: 'stage-mounted',
  DATA_LOADED: 'data-loaded',
  PAGE_STATE: 'page-state',
} as const)

export type RuntimeEventName = (typeof RuntimeEvents)[keyof typeof RuntimeEvents]

/** Channels that carry action requests to the action controller. */
export const ActionEvents = Object.freeze({
  ACTION: 'action',
  APP_ACTION: 'appAction',
} as const)

/** Shown by the stage's message strip. */
export const MESSAGE_SEND = 'message-send'

/** Per-element channel: the element's component receives each payload. */
export const RUN_FUNCTION_PREFIX = 'run_function_'
