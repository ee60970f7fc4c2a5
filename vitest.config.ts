import { defineConfig } from 'vitest/config'
import vue from '@vitejs/plugin-vue'

// Two projects: fast unit tests in happy-dom beside the code, and browser
// tests under e2e/ that drive Debian's Chromium through playwright-core.
export default defineConfig({
  plugins: [vue()],
  test: {
    projects: [
      {
        extends: true,
        test: {
          name: 'unit',
          environment: 'happy-dom',
          include: ['{runtime,app,studio,play,preview,editorcode,scripts}/**/*.test.ts'],
        },
      },
      {
        extends: true,
        test: {
          name: 'browser',
          environment: 'node',
          include: ['e2e/**/*.test.ts'],
          testTimeout: 60_000,
          hookTimeout: 120_000,
          fileParallelism: false,
        },
      },
    ],
  },
})
