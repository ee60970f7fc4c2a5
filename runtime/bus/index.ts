export * from './events'
export * from './throttle'
export * from './eventBus'
export * from './pageLifecycle'
