import { defineComponent, h, onBeforeUnmount, onMounted, ref, watch } from 'vue'
import { getAppGlobal } from '../../app/globals'
import { isPlainObject } from '../../document'
import { interval } from '../../utils'
import { registered, timerName, usePlaying } from '../shared'
import { baseOption } from './base'
import { startCarousel } from './carousel'
import { defaultChartOptions, sampleTable } from './defaults'
import { init, type EChartsType } from './echarts'
import { runChartFunc } from './func'
import { buildChartOption } from './option'
import '../components.css'

export const VxEchart = registered(
  defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
    name: 'vx-echart',
    props: {
      id: { type: String, default: undefined },
      width: { type: Number, default: 300 },
      height: { type: Number, default: 200 },
      data: { type: null, default: sampleTable },
      options: { type: Object, default: defaultChartOptions },
    },
    setup(props, { expose }) {
      const root = ref<HTMLElement>()
      const playing = usePlaying()
      const helper = getAppGlobal<{ handleOptions?: (o: unknown) => unknown }>('helper')
      const carousel = timerName('vx_echart', props.id)
      let chart: EChartsType | null = null

      const dispose = () => {
        interval.del(carousel)
        chart?.dispose()
        chart = null
      }

      const draw = () => {
        const box = root.value
        if (!box) return
        try {
          const handled =
            typeof helper?.handleOptions === 'function'
              ? helper.handleOptions(props.options)
              : props.options
          const options: Record<string, any> = isPlainObject(handled) ? handled : {}
          const base = baseOption(options, playing())
          dispose()
          chart = init(box, options.chartTheme || undefined)
          const option = buildChartOption(props.data, base, options)
          if (!option) return
          chart.setOption(runChartFunc(options.func, option))
          startCarousel({
            chart,
            data: props.data,
            action: options.action,
            interaction: playing(),
            timerId: carousel,
          })
        } catch (error) {
          console.warn(error)
        }
      }

      /** The studio calls this when the element's move or resize ends. */
      const cmdRunning = () => {
        chart?.resize()
      }
      expose({ cmdRunning })

      onMounted(draw)
      watch(() => [props.data, props.options], draw, { deep: true })
      onBeforeUnmount(dispose)

      return () => h('div', { class: 'echarts', id: props.id, ref: root })
    },
  }),
  { type: 'chart', label: 'echart', icon: 'icon-echart' },
)
