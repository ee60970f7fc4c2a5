import { ref, type Ref } from 'vue'
import { interval, timeout, type TimerRegistry } from '../../utils'

export interface MotionOptions {
  /** Registry name of this scroller's timers. */
  name: string
  /** Pixels per step. */
  dist: () => number
  /** Seconds a step's transition lasts. */
  duration: () => number
  /** Seconds of rest between steps. */
  delay: () => number
  /** Height of one copy of the rows; 0 when the rows fit and nothing scrolls. */
  half: () => number
  autoplay: () => boolean
  intervals?: TimerRegistry
  timeouts?: TimerRegistry
}

export interface ScrollMotion {
  /** How far the content has moved up, in px. */
  offset: Ref<number>
  /** Whether the next change of `offset` is animated. */
  animate: Ref<boolean>
  isPlaying(): boolean
  start(): void
  stop(): void
  /** The page went hidden (true) or came back (false). */
  hold(hidden: boolean): void
  dispose(): void
}

/**
 * Steps the content up by `dist` every (delay + duration) × 1500 ms. Once it
 * has moved by a whole copy of the rows it pauses, jumps back by that copy
 * without a transition (the duplicate rows look the same), and goes on.
 */
export function createScrollMotion(options: MotionOptions): ScrollMotion {
  const { name, intervals = interval, timeouts = timeout } = options
  const offset = ref(0)
  const animate = ref(true)
  let playing = false
  let held = false

  const resume = () => {
    if (!held && options.autoplay()) start()
  }

  const jump = () => {
    animate.value = false
    offset.value = Math.max(0, offset.value - options.half())
    timeouts.add(resume, 100, name + '_resume')
  }

  const step = () => {
    const half = options.half()
    if (half <= 0) return
    animate.value = true
    offset.value += options.dist()
    if (offset.value < half) return
    stop()
    // The jump waits for the step's transition, so the rows are in place when they switch.
    timeouts.add(jump, options.duration() * 1000 + 100, name + '_jump')
  }

  function start() {
    if (playing) return
    playing = true
    intervals.add(step, (options.delay() + options.duration()) * 1500, name)
  }

  function stop() {
    playing = false
    intervals.del(name)
  }

  return {
    offset,
    animate,
    isPlaying: () => playing,
    start,
    stop,
    hold(hidden) {
      held = hidden
      if (hidden) stop()
      else if (!playing && options.autoplay()) start()
    },
    dispose() {
      stop()
      timeouts.del(name + '_jump')
      timeouts.del(name + '_resume')
    },
  }
}
