export * from './manager'
