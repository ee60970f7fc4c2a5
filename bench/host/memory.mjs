// Memory of a process and all its descendants (web and network processes,
// renderers, zygotes), sampled from /proc on Linux.
import { existsSync, readdirSync, readFileSync } from 'node:fs'

function parents() {
  const map = new Map()
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8')
      // The command name may hold spaces; the fields after ')' do not.
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1])
      map.set(Number(name), ppid)
    } catch {
      // gone while listing
    }
  }
  return map
}

export function tree(root) {
  const map = parents()
  const found = [root]
  for (let i = 0; i < found.length; i++) {
    for (const [pid, ppid] of map) if (ppid === found[i]) found.push(pid)
  }
  return found
}

function kib(text, field) {
  const match = text.match(new RegExp(`^${field}:\\s+(\\d+) kB`, 'm'))
  return match ? Number(match[1]) : 0
}

// Resolves once every process of `pids` has exited (or after `timeoutMs`).
export async function waitGone(pids, timeoutMs = 10000) {
  const until = Date.now() + timeoutMs
  while (pids.some((pid) => existsSync(`/proc/${pid}`)) && Date.now() < until) {
    await new Promise((done) => setTimeout(done, 20))
  }
}

// Resident (RSS) and proportional (PSS, shared pages split between their
// users) memory of the tree, in KiB.
export function sampleTree(root) {
  let rss = 0
  let pss = 0
  for (const pid of tree(root)) {
    try {
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8')
      rss += kib(rollup, 'Rss')
      pss += kib(rollup, 'Pss')
    } catch {
      // exited between listing and reading
    }
  }
  return { rss, pss }
}

// Samples every `everyMs` until stopped; `stop()` returns the peaks.
export function watchPeak(root, everyMs = 25) {
  const peak = { rss: 0, pss: 0 }
  const take = () => {
    const now = sampleTree(root)
    peak.rss = Math.max(peak.rss, now.rss)
    peak.pss = Math.max(peak.pss, now.pss)
  }
  const timer = setInterval(take, everyMs)
  return {
    stop() {
      clearInterval(timer)
      take()
      return peak
    },
  }
}
