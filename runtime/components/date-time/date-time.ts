import { defineComponent, h, onBeforeUnmount, onMounted, ref } from 'vue'
import { isPlainObject } from '../../document'
import { interval } from '../../utils'
import { registered, timerName } from '../shared'
import { defaultTextOptions } from '../text'
import { formatDate } from './format'
import '../components.css'

export const VxDateTime = registered(
  defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
    name: 'vx-date-time',
    props: {
      id: { type: String, default: undefined },
      width: { type: Number, default: 160 },
      height: { type: Number, default: 28 },
      data: { type: null, default: undefined },
      options: {
        type: Object,
        default: () => ({ format: 'yyyy-MM-dd hh:mm:ss', ...defaultTextOptions() }),
      },
    },
    setup(props) {
      const now = ref(Date.now())
      const timer = timerName('vx_date_time', props.id)
      onMounted(() => {
        now.value = Date.now()
        interval.add(() => (now.value = Date.now()), 1000, timer)
      })
      onBeforeUnmount(() => interval.del(timer))

      return () => {
        const { format, ...style } = isPlainObject(props.options) ? props.options : {}
        return h(
          'div',
          { class: 'dateTime', id: props.id, style },
          formatDate(format || undefined, now.value),
        )
      }
    },
  }),
  { type: 'media', label: '日期时间', icon: 'icon-time' },
)
