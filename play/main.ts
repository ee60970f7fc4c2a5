// zvplay.js: the player script of exported packages, loaded at the end of the page body.
import 'animate.css'
import './styles/zvplay.css'
import { cipherReady } from '../runtime'
import { AppPlay } from './play-root'
import { logVersion, mountPlayers, PLAYER_VERSION, removePageLoading } from './start'
import { ZvPlay } from './zv-play'

function start(): void {
  mountPlayers({ root: AppPlay, player: ZvPlay, ready: cipherReady })
  removePageLoading()
  logVersion('zvplay', PLAYER_VERSION)
}

start()
window.addEventListener('load', start)
