import { afterEach, describe, expect, it, vi } from 'vitest'
import { showDialog, showMessage } from './notify'

function providers() {
  const message = {
    info: vi.fn(),
    success: vi.fn(),
    warning: vi.fn(),
    error: vi.fn(),
    loading: vi.fn(),
    destroyAll: vi.fn(),
  }
  const dialog = {
    create: vi.fn(),
    info: vi.fn(),
    success: vi.fn(),
    warning: vi.fn(),
    error: vi.fn(),
    destroyAll: vi.fn(),
  }
  window.$message = message as any
  window.$dialog = dialog as any
  return { message, dialog }
}

afterEach(() => {
  delete window.$message
  delete window.$dialog
})

describe('showMessage', () => {
  it('shows nothing before the provider is published', () => {
    expect(() => showMessage('早')).not.toThrow()
  })

  it.each([
    [undefined, 'info'],
    ['success', 'success'],
    ['loading', 'loading'],
    ['destroyAll', 'warning'],
    ['nonsense', 'warning'],
  ])('type %s shows a %s toast', (type, method) => {
    const { message } = providers()
    showMessage('保存成功', type, { duration: 1 })
    expect((message as any)[method]).toHaveBeenCalledWith('保存成功', { duration: 1 })
  })
})

describe('showDialog', () => {
  it('builds a custom dialog from an object, without icon and with class vxDialog', () => {
    const { dialog } = providers()
    showDialog({ title: 'T', content: 'C' })
    expect(dialog.create).toHaveBeenCalledWith({
      title: 'T',
      content: 'C',
      showIcon: false,
      class: 'vxDialog',
    })
  })

  it.each([
    ['error', 'error'],
    [undefined, 'warning'],
    ['create', 'warning'],
  ])('type %s gives a %s dialog titled with the content', (type, method) => {
    const { dialog } = providers()
    showDialog('出错了', type)
    expect((dialog as any)[method]).toHaveBeenCalledWith({ title: '出错了' })
  })

  it('asks for confirmation and runs the callback on "确定" only', () => {
    const { dialog } = providers()
    const confirmed = vi.fn()
    showDialog('确定删除吗？', confirmed)
    const options = dialog.warning.mock.calls[0][0]
    expect(options).toMatchObject({
      title: '提示',
      content: '确定删除吗？',
      positiveText: '确定',
      negativeText: '取消',
      transformOrigin: 'center',
    })
    expect(confirmed).not.toHaveBeenCalled()
    options.onPositiveClick()
    expect(confirmed).toHaveBeenCalledOnce()
  })

  it('merges settings over a warning dialog', () => {
    const { dialog } = providers()
    showDialog('内容', { title: '标题', content: '覆盖' })
    expect(dialog.warning).toHaveBeenCalledWith({ title: '标题', content: '覆盖' })
  })
})
