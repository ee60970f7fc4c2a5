import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory } from 'vue-router'
import { pages } from '../routes'
import { programGuard } from '../boot'
import { myConfig } from './config'
import { shellHooks } from './hooks'
import { Pages } from './pages'

const T0 = 1_700_000_000_000

async function fresh(start = '/') {
  const router = Pages.create(pages, { history: createMemoryHistory() })!
  await router.push(start)
  return router
}

beforeEach(() => {
  myConfig.reset().init({ system: { name: 'zve' } })
  Pages.setBefore(() => true)
  localStorage.clear()
})

afterEach(() => {
  vi.restoreAllMocks()
  vi.useRealTimers()
})

describe('Pages', () => {
  it('builds no router from a table that is not a list', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {})
    expect(Pages.create({} as never)).toBeUndefined()
    expect(error).toHaveBeenCalledWith('pages配置失败')
  })

  it.each([
    ['a route name', 'projects', '/projects'],
    ['a path', '/studio/A_0123456789', '/studio/A_0123456789'],
    ['a router location', { name: 'studio', params: { id: 'A_x' } }, '/studio/A_x'],
  ])('go with %s navigates', async (_label, target, path) => {
    await fresh()
    await Pages.go(target)
    expect(Pages.route?.fullPath).toBe(path)
  })

  it.each([
    { replace: false, back: 'templates' },
    { replace: true, back: 'desk' },
  ])('go with replace $replace, then one step back, shows $back', async ({ replace, back }) => {
    await fresh('/')
    await Pages.push('/templates')
    await Pages.go('projects', replace)
    Pages.go(-1)
    await new Promise((done) => setTimeout(done, 10))
    expect(Pages.route?.name).toBe(back)
  })

  it('go with a full address leaves the application', async () => {
    await fresh()
    const assign = vi.spyOn(window.location, 'assign').mockImplementation(() => {})
    expect(Pages.go('https://example.com/page')).toBe(true)
    expect(assign).toHaveBeenCalledWith('https://example.com/page')
    expect(Pages.route?.name).toBe('desk')
  })

  it('a refusing guard stops every kind of navigation', async () => {
    const router = await fresh('/projects')
    const assign = vi.spyOn(window.location, 'assign').mockImplementation(() => {})
    Pages.setBefore(() => false)
    expect(Pages.go('desk')).toBe(false)
    expect(Pages.go('https://example.com')).toBe(false)
    expect(Pages.push('/templates')).toBe(false)
    expect(Pages.replace('/templates')).toBe(false)
    expect(Pages.back()).toBe(false)
    await router.push('/material')
    expect(assign).not.toHaveBeenCalled()
    expect(Pages.route?.name).toBe('projects')
  })

  it('the guard sees the target from Pages and (to, from) from the router', async () => {
    await fresh('/projects')
    const guard = vi.fn(() => true)
    Pages.setBefore(guard)
    Pages.setBefore('not a function' as never)
    await Pages.push('/material')
    expect(guard.mock.calls[0]).toEqual(['/material'])
    const [to, from] = guard.mock.calls[1] as unknown as [any, any]
    expect([to.name, from.name]).toEqual(['material', 'projects'])
  })

  it('the program guard tears the editor down only when the studio is left', async () => {
    await fresh('/projects')
    const leaveStudio = vi.fn()
    shellHooks.leaveStudio = leaveStudio
    Pages.setBefore(programGuard)
    await Pages.go('/studio/A_1')
    expect(leaveStudio).not.toHaveBeenCalled()
    await Pages.go('desk')
    expect(leaveStudio).toHaveBeenCalledOnce()
    expect(Pages.route?.name).toBe('desk')
    delete shellHooks.leaveStudio
  })

  it.each([
    { gap: 3599, signedIn: true },
    { gap: 3601, signedIn: false },
  ])(
    'a navigation $gap s after the last keeps the sign-in: $signedIn',
    async ({ gap, signedIn }) => {
      vi.useFakeTimers({ toFake: ['Date'] })
      vi.setSystemTime(T0)
      await fresh('/projects')
      expect(localStorage.getItem('zve_pageBeginTime')).toBe(String(T0))
      localStorage.setItem('zve_Authorization', 'bearer abc')
      vi.setSystemTime(T0 + gap * 1000)
      await Pages.push('/material')
      expect(localStorage.getItem('zve_Authorization')).toBe(signedIn ? 'bearer abc' : null)
      expect(localStorage.getItem('zve_pageBeginTime')).toBe(
        signedIn ? String(T0 + gap * 1000) : null,
      )
    },
  )

  it('a refused navigation does not restart the clock', async () => {
    vi.useFakeTimers({ toFake: ['Date'] })
    vi.setSystemTime(T0)
    const router = await fresh('/projects')
    vi.setSystemTime(T0 + 5000)
    Pages.setBefore(() => false)
    await router.push('/material')
    expect(localStorage.getItem('zve_pageBeginTime')).toBe(String(T0))
  })
})
