export * from './box'
export * from './item-style'
