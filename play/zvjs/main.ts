// zvjs.js: the player for embedding in other pages. It starts when the window
// has loaded and draws straight into each "zvPlay" element.
import 'animate.css'
import '../styles/spinner.css'
import '../styles/zvplay.css'
import { cipherReady } from '../../runtime'
import { definePlayRoot } from '../play-root'
import { logVersion, mountPlayers, removePageLoading } from '../start'
import { defineZvPlay } from '../zv-play'
import { fetchEmbeddedProject } from './fetch-project'

const EMBED_VERSION = '0.2.10'

const DataPlay = definePlayRoot({ name: 'dataplay', wrap: false })
const ZvPlay = defineZvPlay(fetchEmbeddedProject)

window.addEventListener('load', () => {
  mountPlayers({ root: DataPlay, player: ZvPlay, ready: cipherReady })
  removePageLoading()
  logVersion('zv-js', EMBED_VERSION)
})
