/** Numbers below this are seconds since the epoch, not milliseconds. */
const SECONDS_LIMIT = 10000000000

function toDate(time: unknown): Date {
  if (time instanceof Date) return time
  if (typeof time === 'number' || typeof time === 'string') {
    const n = parseInt(String(time), 10)
    if (!Number.isNaN(n)) return new Date(n < SECONDS_LIMIT ? n * 1000 : n)
  }
  return new Date()
}

/**
 * A time written by a pattern: a run of "y" takes that many trailing digits
 * of the year; the first run of each of M, d, h (0-23), m, s and q (quarter)
 * becomes the number, padded to two digits when the run is longer than one
 * letter; the first "S" becomes the milliseconds. The time is now, a Date, or
 * a number (or numeric text) of milliseconds, or of seconds when below 1e10.
 */
export function formatDate(pattern: unknown = 'yyyy-MM-dd', time?: unknown): string {
  const date = time === undefined || time === null || time === '' ? new Date() : toDate(time)
  let text = typeof pattern === 'string' && pattern ? pattern : 'yyyy-MM-dd'
  text = text.replace(/y+/, (run) => String(date.getFullYear()).padStart(4, '0').slice(-run.length))
  const fields: Array<[string, number]> = [
    ['M', date.getMonth() + 1],
    ['d', date.getDate()],
    ['h', date.getHours()],
    ['m', date.getMinutes()],
    ['s', date.getSeconds()],
    ['q', Math.floor((date.getMonth() + 3) / 3)],
  ]
  for (const [letter, value] of fields) {
    text = text.replace(new RegExp(letter + '+'), (run) =>
      run.length === 1 ? String(value) : String(value).padStart(2, '0'),
    )
  }
  return text.replace('S', String(date.getMilliseconds()))
}
