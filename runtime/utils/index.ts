export * from './getUrlParam'
export * from './jsonToParams'
export * from './removeArray'
export * from './timers'
