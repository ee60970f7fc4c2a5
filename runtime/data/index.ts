export * from './global-manager'
export * from './remote-manager'
