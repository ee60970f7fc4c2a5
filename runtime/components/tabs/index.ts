export * from './tab-style'
export * from './tabs'
