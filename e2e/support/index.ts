export * from './browser'
export * from './dev-server'
export * from './static-server'
