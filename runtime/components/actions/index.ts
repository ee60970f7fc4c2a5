export * from './definitions'
export * from './inturn'
export * from './move'
