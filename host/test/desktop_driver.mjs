// Starts the desktop host with its test switch and waits for the start page's
// report (see host/src/test_hook.h). Used by the desktop test and the host
// benchmark; needs a display (xvfb-run).
import { spawn } from 'node:child_process'
import { existsSync } from 'node:fs'
import { readFile, rm } from 'node:fs/promises'
import { setTimeout as sleep } from 'node:timers/promises'

// The body the host runs in the page: `fn` (an async function of one
// JSON-able argument) called with `arg`.
export function pageScript(fn, arg) {
  return `return await (${fn.toString()})(${JSON.stringify(arg ?? null)})`
}

// Resolves once the host has written its report, with the child process,
// the report, the epoch milliseconds of spawning and the time from spawn to
// report. `onSpawn(child)` is called right after spawning.
export async function startHost({
  bin,
  env,
  readyFile,
  script = '',
  timeoutMs = 90000,
  onSpawn = () => {},
}) {
  await rm(readyFile, { force: true })
  const spawnedAt = Date.now()
  const started = performance.now()
  const child = spawn(bin, [], {
    env: { ...env, PAXELON_TEST_READY_FILE: readyFile, PAXELON_TEST_SCRIPT: script },
    stdio: ['ignore', 'ignore', 'pipe'],
  })
  onSpawn(child)
  let stderr = ''
  child.stderr.on('data', (chunk) => (stderr += chunk))
  const exited = new Promise((resolve) =>
    child.on('exit', (code, signal) => resolve({ code, signal })),
  )
  for (;;) {
    if (existsSync(readyFile)) {
      const readyMs = performance.now() - started
      const report = JSON.parse(await readFile(readyFile, 'utf8'))
      return { child, report, spawnedAt, readyMs, exited, stderr: () => stderr }
    }
    if (child.exitCode !== null || child.signalCode !== null) {
      throw new Error(`the host exited before its start page was ready:\n${stderr}`)
    }
    if (performance.now() - started > timeoutMs) {
      child.kill('SIGKILL')
      throw new Error(`the host did not report ready in ${timeoutMs} ms:\n${stderr}`)
    }
    await sleep(5)
  }
}

// Closes the window as SIGTERM does and resolves with the exit.
export function stopHost(host) {
  host.child.kill('SIGTERM')
  return host.exited
}
