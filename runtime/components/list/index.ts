export * from './list'
export * from './list-style'
export * from './motion'
export * from './scroller'
