export { encrypt, decrypt, copyData, INVALID_DATA, type CopiedProject } from './cipher'
export {
  cipherReady,
  encryptText,
  decryptText,
  DECRYPT_FAILED,
  ENCRYPT_FAILED,
  MODULE_FAILED,
} from './module'
