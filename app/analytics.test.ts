import { describe, expect, it } from 'vitest'
import { loadAnalytics } from './analytics'

// A detached page body: the tag is inspected, never fetched.
function page() {
  const body = document.createElement('body')
  const doc = {
    body,
    createElement: (tag: string) => document.createElement(tag),
    getElementsByTagName: (tag: string) => body.getElementsByTagName(tag),
  } as unknown as Document
  return { body, doc }
}

describe('analytics tag', () => {
  it('loads nothing while the address is empty', () => {
    const { body, doc } = page()
    expect(loadAnalytics({ analyticsSrc: '', analyticsSiteId: 'abc' }, doc)).toBeNull()
    expect(body.children).toHaveLength(0)
  })

  it('goes in ahead of the first script with the site id filled in', () => {
    const { body, doc } = page()
    const main = document.createElement('script')
    body.append(document.createElement('div'), main)
    const tag = loadAnalytics(
      { analyticsSrc: 'https://stats.example/t.js?id={siteId}', analyticsSiteId: 'a b' },
      doc,
    )!
    expect(tag.nextElementSibling).toBe(main)
    expect(tag.src).toBe('https://stats.example/t.js?id=a%20b')
    expect(tag.async).toBe(true)
  })
})
