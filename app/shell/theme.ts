// Widget-kit settings of the frame: zh-CN texts and dates, the dark theme,
// the house overrides and JSON highlighting for code blocks.
import { darkTheme, dateZhCN, zhCN, type GlobalTheme, type GlobalThemeOverrides } from 'naive-ui'
import hljs from 'highlight.js/lib/core'
import json from 'highlight.js/lib/languages/json'

hljs.registerLanguage('json', json)

export const kitLocale = zhCN
export const kitDateLocale = dateZhCN
export const kitHljs = hljs

export const kitOverrides: GlobalThemeOverrides = {
  common: {
    fontWeightStrong: '400',
    fontSizeSmall: '12px',
    fontSizeMedium: '12px',
    textColor1: '#666666',
  },
  Menu: { borderRadius: '0' },
}

/** The kit's dark theme for "dark"; its light theme (null) for anything else. */
export function kitTheme(theme: string): GlobalTheme | null {
  return theme === 'dark' ? darkTheme : null
}

/** "light" puts the class "light" on the body; any other value takes it off. */
export function applyThemeClass(theme: string, body: HTMLElement = document.body): void {
  body.classList.toggle('light', theme === 'light')
}
