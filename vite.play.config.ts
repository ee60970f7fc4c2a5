// The player scripts, each one self-contained classic script with its styles
// in one sheet (the cipher module is embedded in the runtime already):
//   vite build -c vite.play.config.ts              dist/play/ (play.html, assets/zvplay.js,
//                                                   assets/zvplay.css, assets/datascreen.css)
//   vite build -c vite.play.config.ts --mode zvjs  dist/assets/zvjs.js and dist/assets/style.css
import { defineConfig, type Plugin } from 'vite'
import vue from '@vitejs/plugin-vue'
import { readFileSync } from 'node:fs'
import { resolve } from 'node:path'

const root = import.meta.dirname
const play = (path: string) => resolve(root, 'play', path)

/** The page template and the page stylesheet, copied beside the player script. */
function playerPage(): Plugin {
  return {
    name: 'paxelon-player-page',
    generateBundle() {
      this.emitFile({
        type: 'asset',
        fileName: 'play.html',
        source: readFileSync(play('play.html')),
      })
      const sheets = ['styles/page.css', 'styles/spinner.css'].map((f) =>
        readFileSync(play(f), 'utf8'),
      )
      this.emitFile({ type: 'asset', fileName: 'assets/datascreen.css', source: sheets.join('\n') })
    },
  }
}

export default defineConfig(({ mode }) => {
  const embed = mode === 'zvjs'
  return {
    plugins: embed ? [vue()] : [vue(), playerPage()],
    publicDir: false,
    // Library builds keep process.env for their users; these scripts are the end product.
    define: { 'process.env.NODE_ENV': JSON.stringify('production') },
    build: {
      outDir: embed ? 'dist' : 'dist/play',
      // dist/ holds the main build; only the player's own folder is emptied.
      emptyOutDir: !embed,
      cssCodeSplit: false,
      // The players never open the local database: Dexie's global registration
      // is the only thing that would keep it in the script.
      rolldownOptions: {
        treeshake: {
          moduleSideEffects: (id: string) => !/[\\/]node_modules[\\/]dexie[\\/]/.test(id),
        },
      },
      lib: {
        entry: embed ? play('zvjs/main.ts') : play('main.ts'),
        formats: ['iife'],
        name: embed ? 'zvjs' : 'zvplay',
        fileName: () => (embed ? 'assets/zvjs.js' : 'assets/zvplay.js'),
        cssFileName: embed ? 'assets/style' : 'assets/zvplay',
      },
    },
  }
})
