/** The network and storage the request routine talks to; tests replace the fields. */
export interface RequestEnv {
  fetch: (input: string, init: RequestInit) => Promise<Response>
  storage: () => Pick<Storage, 'getItem'> | null
}

export const requestEnv: RequestEnv = {
  fetch: (input, init) => globalThis.fetch(input, init),
  storage: () => {
    try {
      return typeof localStorage === 'undefined' ? null : localStorage
    } catch {
      // Storage can be denied (sandboxed frames); requests then go without a token.
      return null
    }
  },
}
