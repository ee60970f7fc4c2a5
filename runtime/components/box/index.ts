export * from './background'
export * from './box'
export * from './item-style'
