/* eslint-disable vue/one-component-per-file -- stand-ins for the root and the player */
import { afterEach, describe, expect, it } from 'vitest'
import { defineComponent, h } from 'vue'
import { mountPlayers, removePageLoading } from './start'

const Root = defineComponent({
  props: { data: { type: String, default: '' } },
  setup: (props) => () => h('i', { class: 'root' }, props.data),
})
const Player = defineComponent({ setup: () => () => null })

afterEach(() => {
  document.body.innerHTML = ''
})

const flush = () => new Promise((done) => setTimeout(done, 0))

describe('player start-up', () => {
  it('mounts each box that names a project once, across repeated start-ups', async () => {
    document.body.innerHTML =
      '<div class="zvPlay" data-data="assets/a.ymz"></div>' +
      '<div class="zvPlay" data-data=""></div>' +
      '<div class="zvPlay"></div>' +
      '<div class="zvPlay" data-data="assets/b.ymz"></div>' +
      '<div id="pageLoading" class="zvLoading"></div>'
    const options = { root: Root, player: Player, ready: Promise.resolve() }
    expect(mountPlayers(options)).toBe(2)
    expect(mountPlayers(options)).toBe(0)
    removePageLoading()
    await flush()
    const boxes = [...document.querySelectorAll('.zvPlay')].map((box) => box.innerHTML)
    expect(boxes).toEqual([
      '<i class="root">assets/a.ymz</i>',
      '',
      '',
      '<i class="root">assets/b.ymz</i>',
    ])
    expect(document.getElementById('pageLoading')).toBeNull()
  })

  it('waits for the runtime and mounts even when preparing it failed', async () => {
    document.body.innerHTML = '<div class="zvPlay" data-data="x"></div>'
    let fail: (error: Error) => void = () => {}
    const ready = new Promise((_, reject) => (fail = reject))
    mountPlayers({ root: Root, player: Player, ready })
    await flush()
    expect(document.querySelector('.root')).toBeNull()
    fail(new Error('加载失败'))
    await flush()
    expect(document.querySelector('.root')?.textContent).toBe('x')
  })
})
