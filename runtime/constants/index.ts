export * from './catalogues'
