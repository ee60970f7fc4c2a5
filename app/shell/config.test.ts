import { beforeEach, describe, expect, it } from 'vitest'
import { programConfig } from '../program-config'
import { readSettings } from '../settings'
import { myConfig, storageKey } from './config'

beforeEach(() => {
  myConfig.reset()
})

describe('myConfig', () => {
  it('merges each given section key by key and keeps missing sections', () => {
    myConfig.init({ network: { host: 'https://svc.example' }, frame: { width: 1 } })
    expect(myConfig.network).toMatchObject({
      host: 'https://svc.example',
      authKey: 'Authorization',
      method: 'POST',
    })
    expect(myConfig.system.name).toBe('wapp')
    expect(myConfig.state.code).toEqual({ ok: 2000, token: 1000, error: 'error' })
    expect(myConfig.frame).toEqual({ width: 1 })
  })

  it('ignores sections that are not objects', () => {
    myConfig.init({ system: 'zve' as never, style: null as never })
    myConfig.init(null)
    expect(myConfig.system.name).toBe('wapp')
    expect(myConfig.style).toEqual({})
  })

  it('takes the program values: "zve_" keys, reply codes, a fresh timestamp per read', () => {
    let clock = 1
    const settings = readSettings({ VITE_SERVICE_HOST: ' https://api.example ' })
    myConfig.init(programConfig(settings, () => clock++))
    expect(storageKey('pageBeginTime')).toBe('zve_pageBeginTime')
    expect(storageKey(myConfig.network.authKey)).toBe('zve_Authorization')
    expect(myConfig.network.host).toBe('https://api.example')
    expect(myConfig.state.code).toEqual({ ok: 0, token: 100, error: 'error', reject: 10000 })
    const headers = myConfig.network.headers!
    expect([headers.timestamp, headers.timestamp]).toEqual([1, 2])
    expect(headers['Content-Type']).toBe('application/json')
  })

  it('leaves the service address and analytics empty without settings', () => {
    expect(readSettings({})).toEqual({ serviceHost: '', analyticsSrc: '', analyticsSiteId: '' })
  })
})
