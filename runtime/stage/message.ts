/* eslint-disable vue/component-definition-name-casing -- the runtime's components keep their fixed "vx-" names */
import { defineComponent, h, onBeforeUnmount } from 'vue'
import { eventBus, MESSAGE_SEND } from '../bus'
import { createMessageQueue } from './message-queue'
import { LAYER_STYLES } from './stage-style'

/** The strip of messages sent with "message-send"; their look is in the runtime stylesheet. */
export const VxMessage = defineComponent({
  name: 'vx-message',
  setup() {
    const queue = createMessageQueue()
    const listener = (text: unknown) => queue.push(text)
    eventBus.addEventListener(MESSAGE_SEND, listener)
    onBeforeUnmount(() => {
      eventBus.removeEventListener(MESSAGE_SEND, listener)
      queue.stop()
    })
    return () =>
      h(
        'div',
        { id: 'vx-message', style: LAYER_STYLES.message },
        queue.items.map((item) => h('div', { key: item.key, class: 'message_item' }, item.text)),
      )
  },
})
