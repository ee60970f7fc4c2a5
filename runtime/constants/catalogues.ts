// Read-only catalogues shared by every application of the page. The studio's
// editors offer what these lists hold; plugins may append action types.
import type { ElementEvent } from '../document/types'

export interface LabelledValue {
  value: string
  label: string
}

export interface ActionType {
  name: string
  action: string
  target: 'component' | 'components' | 'app' | 'url' | 'modules' | 'module' | 'remote' | 'gdata'
  valueType: 'boolean' | 'undefined' | 'object' | 'string' | 'number' | 'array'
  value: unknown
}

export const level: readonly LabelledValue[] = Object.freeze([
  { value: 'content', label: '主内容区' },
  { value: 'fixed', label: '固定层' },
  { value: 'overlayer', label: '覆盖弹层' },
])

export const dataTypes: readonly LabelledValue[] = Object.freeze([
  { value: 'source', label: '静态数据' },
  { value: 'remote', label: '远程数据' },
  { value: 'local', label: '本地数据' },
])

export const component: readonly LabelledValue[] = Object.freeze([
  { value: 'chart', label: '图表' },
  { value: 'text', label: '文本' },
  { value: 'table', label: '表格' },
  { value: 'shape', label: '形状' },
  { value: 'menu', label: '菜单' },
  { value: 'media', label: '媒体' },
  { value: 'map', label: '地图' },
  { value: '3d', label: '3D' },
  { value: 'other', label: '其它' },
])

/** The action catalogue: the built-in types first; plugins append at run time. */
export const actions: ActionType[] = [
  { name: '显示隐藏', action: 'show', target: 'component', valueType: 'boolean', value: true },
  { name: '显示开关', action: 'toggle', target: 'component', valueType: 'undefined', value: null },
  { name: '发送数据', action: 'sendData', target: 'component', valueType: 'object', value: null },
  { name: '打开外链', action: 'href', target: 'url', valueType: 'string', value: '' },
  { name: '页面切换', action: 'singleModule', target: 'modules', valueType: 'string', value: '' },
  { name: '开关弹窗', action: 'popup', target: 'module', valueType: 'string', value: '' },
  { name: '远端请求', action: 'readRemote', target: 'remote', valueType: 'object', value: null },
  { name: '数据修改', action: 'setGData', target: 'gdata', valueType: 'object', value: null },
]

function eventTemplate(name: string, event: string, pams: ElementEvent['pams']): ElementEvent {
  return { name, event, pams, actions: [], actionValue: {} }
}

/** Fresh copies of the events every sprite and group can carry. */
export function elementEventTemplates(): ElementEvent[] {
  return [
    eventTemplate('点击', 'click', ''),
    eventTemplate('定时任务', 'interval', { delay: 1000 }),
    eventTemplate('延迟任务', 'timeout', { delay: 1000 }),
  ]
}

/** Fresh copies of the application-level events. */
export function appEventTemplates(): ElementEvent[] {
  return [
    eventTemplate('应用启动', 'launch', null),
    eventTemplate('定时任务', 'interval', { delay: 1000 }),
    eventTemplate('延迟任务', 'timeout', { delay: 1000 }),
  ]
}

export const events: readonly ElementEvent[] = Object.freeze(elementEventTemplates())
export const appEvents: readonly ElementEvent[] = Object.freeze(appEventTemplates())
