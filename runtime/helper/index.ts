export * from './helper'
export type { ZDirection } from './stacking'
export * from './events'
