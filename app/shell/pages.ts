// Navigation: the router plus a guard that every navigation passes, and the
// sign-in expiry after every completed one.
import {
  createRouter,
  createWebHashHistory,
  type NavigationFailure,
  type RouteLocationNormalized,
  type RouteLocationNormalizedLoaded,
  type RouteLocationRaw,
  type Router,
  type RouteRecordRaw,
  type RouterOptions,
} from 'vue-router'
import { runSignInExpiry } from './expiry'

/** (target) from the `Pages` calls, (to, from) from the router; only `true` lets navigation on. */
export type PageGuard = (to: unknown, from?: RouteLocationNormalized) => boolean

export type PagesOptions = Partial<Omit<RouterOptions, 'routes'>>

export type GoTarget = number | string | RouteLocationRaw

type Navigation = Promise<NavigationFailure | void | undefined>

const FULL_ADDRESS = /^https?:\/\//

let router: Router | undefined
let before: PageGuard = () => true

function pass(...args: [to: unknown, from?: RouteLocationNormalized]): boolean {
  return before(...args) === true
}

export const Pages = {
  /** Builds the router (hash URLs unless `options.history` says otherwise); nothing when `routes` is not a list. */
  create(routes: RouteRecordRaw[], options: PagesOptions = {}): Router | undefined {
    if (!Array.isArray(routes)) {
      console.error('pages配置失败')
      return undefined
    }
    const built = createRouter({
      ...options,
      history: options.history ?? createWebHashHistory(),
      routes,
    })
    built.beforeEach((to, from) => pass(to, from))
    built.afterEach((_to, _from, failure) => {
      if (!failure) runSignInExpiry()
    })
    router = built
    return built
  },

  get router(): Router | undefined {
    return router
  },

  /** The current route; reading it inside a computed or watcher tracks it. */
  get route(): RouteLocationNormalizedLoaded | undefined {
    return router?.currentRoute.value
  },

  push(target: RouteLocationRaw): Navigation | false {
    if (!router || !pass(target)) return false
    return router.push(target)
  },

  replace(target: RouteLocationRaw): Navigation | false {
    if (!router || !pass(target)) return false
    return router.replace(target)
  },

  /**
   * A number steps through history; "http://" or "https://" leaves the
   * application for that address; "/…" is a path; another text a route name;
   * an object goes to the router as it is. False when the guard refuses.
   */
  go(target: GoTarget, replace = false): Navigation | boolean {
    if (!router || !pass(target)) return false
    if (typeof target === 'number') {
      router.go(target)
      return true
    }
    if (typeof target === 'string' && FULL_ADDRESS.test(target)) {
      if (replace) window.location.replace(target)
      else window.location.assign(target)
      return true
    }
    const to: RouteLocationRaw =
      typeof target === 'string' && !target.startsWith('/') ? { name: target } : target
    return replace ? router.replace(to) : router.push(to)
  },

  back(): boolean {
    if (!router || !pass(-1)) return false
    router.back()
    return true
  },

  /** Installs the guard; anything but a function is ignored. */
  setBefore(fn: PageGuard): void {
    if (typeof fn === 'function') before = fn
  },
}
