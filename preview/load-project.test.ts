import { describe, expect, it, vi } from 'vitest'
import {
  loadProject,
  NO_DATA,
  NOT_FOUND,
  projectMissing,
  type ProjectLookup,
  type StoredProject,
} from './load-project'

function lookupOf(
  projects: Record<string, StoredProject>,
  templates: Record<string, StoredProject> = {},
): ProjectLookup {
  return {
    project: async (id) => projects[id],
    template: async (id) => templates[id],
  }
}

const noFetch = vi.fn(() => Promise.reject(new Error('no network here')))

describe('preview project loading', () => {
  it('takes a project first, then a template, by its id', async () => {
    const doc = { id: 'A_same' }
    const template = { id: 'A_same', title: '模板' }
    expect(
      await loadProject(
        'A_same',
        lookupOf({ A_same: { data: doc } }, { A_same: { data: template } }),
        noFetch,
      ),
    ).toBe(doc)
    expect(await loadProject('A_same', lookupOf({}, { A_same: { data: template } }), noFetch)).toBe(
      template,
    )
  })

  it('hands on a stored project file as it is', async () => {
    const file = new Blob([new Uint8Array(32)])
    expect(await loadProject('A_file', lookupOf({ A_file: { data: file } }), noFetch)).toBe(file)
  })

  it('follows a record holding an address', async () => {
    const fetcher = vi.fn(
      async (url: string) =>
        new Response(url.endsWith('.ymz') ? 'bytes' : '{"id":"A_json"}', {
          headers: {
            'Content-Type': url.endsWith('.ymz') ? 'application/octet-stream' : 'application/json',
          },
        }),
    )
    const lookup = lookupOf({
      A_file: { data: 'http://127.0.0.1/x/A_file.ymz' },
      A_json: { data: 'https://example.test/doc' },
    })
    expect(await loadProject('A_file', lookup, fetcher)).toBeInstanceOf(Blob)
    expect(await loadProject('A_json', lookup, fetcher)).toEqual({ id: 'A_json' })
    await expect(
      loadProject('http://127.0.0.1/gone', lookup, async () => new Response('', { status: 404 })),
    ).rejects.toThrow(NOT_FOUND)
  })

  it.each([
    ['nothing given', '', {}, NO_DATA],
    ['an unknown id', 'A_none', {}, projectMissing('A_none')],
    ['a record without data', 'A_empty', { A_empty: {} }, NO_DATA],
    [
      'records pointing at each other',
      'A_1',
      { A_1: { data: 'A_2' }, A_2: { data: 'A_1' } },
      projectMissing('A_1'),
    ],
  ])('%s rejects instead of waiting', async (_, id, projects, text) => {
    await expect(loadProject(id, lookupOf(projects), noFetch)).rejects.toThrow(text)
  })
})
