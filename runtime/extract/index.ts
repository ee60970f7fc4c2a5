export * from './read-value'
export * from './extract'
export * from './options'
