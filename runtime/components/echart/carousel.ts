import { isPlainObject } from '../../document'
import { interval as intervals, type TimerRegistry } from '../../utils'

/** What the carousel needs of a chart. */
export interface TipTarget {
  dispatchAction(payload: { type: 'showTip'; seriesIndex: number; dataIndex: number }): void
}

export interface CarouselOptions {
  chart: TipTarget
  data: unknown
  action: unknown
  interaction: boolean
  /** Timer name in the registry; one carousel per chart. */
  timerId: string
  timers?: TimerRegistry
}

/**
 * Starts the tooltip carousel when the screen plays and `action` asks for it
 * (`autoPlay` true, `dist` seconds above 0): every `dist` seconds the tooltip
 * of series 0 moves to the next body row of the table, wrapping to the first.
 * Answers whether a carousel runs.
 */
export function startCarousel({
  chart,
  data,
  action,
  interaction,
  timerId,
  timers = intervals,
}: CarouselOptions): boolean {
  timers.del(timerId)
  if (!interaction || !isPlainObject(action) || action.autoPlay !== true) return false
  const dist = Number(action.dist)
  const rows = Array.isArray(data) ? data.length - 1 : 0
  if (!(dist > 0) || rows <= 0) return false
  let index = -1
  timers.add(
    () => {
      index = index + 1 >= rows ? 0 : index + 1
      chart.dispatchAction({ type: 'showTip', seriesIndex: 0, dataIndex: index })
    },
    dist * 1000,
    timerId,
  )
  return true
}
