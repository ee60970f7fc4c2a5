export * from './drawings'
export * from './markup'
export * from './shape'
