// Inside the desktop host a new browser window is not available, so the
// address is shown in the frame's overlay instead.
import { cmd } from './cmd'
import { native } from './status'

export function openWindow(url: string): void {
  if (native.is) {
    cmd.execute('openwindow', url)
    return
  }
  // noopener: the opened page gets no handle back to the designer's window.
  window.open(url, '_blank', 'noopener')
}
