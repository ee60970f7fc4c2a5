export * from './date-time'
export * from './format'
