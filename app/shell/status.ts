// Shared reactive state of the shell: what the studio and the pages read.
import { reactive, ref } from 'vue'

export interface ShellStatus {
  /** Id of the project open in the studio. */
  pcid: string | null
  /** The studio's loading overlay. */
  loading: boolean
  /** A text field has the keyboard, so editing shortcuts stay off. */
  inputText: boolean
}

export const status = reactive<ShellStatus>({ pcid: null, loading: false, inputText: false })

/** Whether the page runs inside the desktop host; set by `initNative`. */
export const native = reactive({ is: false })

/** "dark" or "light"; any other value shows the kit's light theme without the body class. */
export const myTheme = ref<string>('dark')
