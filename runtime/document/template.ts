import { ID_PREFIX, newId } from './ids'
import type { NetworkSettings, ProjectDocument, ProjectInfo } from './types'

export function networkDefaults(): NetworkSettings {
  return { host: '', method: 'GET', offline: false, headers: {}, watch: '' }
}

/** Info of a loaded document that lacks fields. */
export function loadedInfoDefaults(): ProjectInfo {
  return {
    id: newId(ID_PREFIX.project),
    title: '',
    creattime: null,
    uptime: null,
    cover: null,
    description: '',
    width: 800,
    height: 600,
    parentSize: false,
    background: { backgroundColor: '#222222' },
    network: networkDefaults(),
    scaleMode: 'auto',
  }
}

export const INFO_FIELDS = Object.keys(loadedInfoDefaults()) as Array<keyof ProjectInfo>

export const COLLECTION_FIELDS = [
  'modules',
  'actions',
  'globalData',
  'remote',
  'plugins',
  'events',
] as const

/** A new project: defaults with a fresh id and times, then each override field by field. */
export function getTemplateData(...overrides: Array<Partial<ProjectDocument> | null | undefined>) {
  const now = Date.now()
  const doc: ProjectDocument = {
    id: newId(ID_PREFIX.project),
    title: '',
    creattime: now,
    uptime: now,
    cover: '',
    description: '',
    width: 1080,
    height: 768,
    background: { backgroundColor: '#111111' },
    network: networkDefaults(),
    scaleMode: 'auto',
    globalData: [],
    modules: [],
    actions: [],
    plugins: [],
    remote: [],
  }
  for (const override of overrides) {
    if (override && typeof override === 'object') Object.assign(doc, override)
  }
  return doc
}

/** The studio's starting point for a new project: one page holding one text. */
export function starterDocument(): Partial<ProjectDocument> {
  return {
    width: 1080,
    height: 768,
    background: { backgroundColor: '#111111' },
    modules: [
      {
        id: 'default',
        name: 'vx-module',
        title: '主页',
        type: 'content',
        visible: true,
        x: 0,
        y: 0,
        components: [
          {
            name: 'vx-text',
            title: '一个文本',
            type: 'text',
            mid: 'default',
            x: 390,
            y: 260,
            width: 300,
            height: 60,
            data: '这是一个新的项目',
            options: {
              color: '#666666',
              lineHeight: '1.5',
              fontSize: '32px',
              fontWeight: 'normal',
              fontStyle: 'normal',
              textAlign: 'center',
            },
          } as any,
        ],
      },
    ],
  }
}
