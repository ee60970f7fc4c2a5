import { defineComponent, h } from 'vue'
import { registered, showValue } from '../shared'
import { columnLayout, defaultListOptions, listLayout, type Style } from './list-style'
import { VxScroller } from './scroller'
import '../components.css'

const asRow = (row: unknown): unknown[] => (Array.isArray(row) ? row : [row])

function renderRow(
  cells: unknown[],
  rowStyle: Style,
  columns: Style[],
  className: string,
  key: number | string,
) {
  return h(
    'div',
    { key, class: className, style: rowStyle },
    columns.map((column, i) =>
      h('div', { class: 'vxList_cell', style: column }, showValue(cells[i])),
    ),
  )
}

export const VxList = registered(
  defineComponent({
    // eslint-disable-next-line vue/component-definition-name-casing -- the name sprites refer to
    name: 'vx-list',
    props: {
      id: { type: String, default: undefined },
      data: { type: null, default: undefined },
      options: { type: Object, default: defaultListOptions },
    },
    setup(props) {
      return () => {
        const options = props.options ?? {}
        const table = Array.isArray(props.data) ? props.data : []
        const head = table.length > 0 ? asRow(table[0]) : []
        const body = table.slice(1).map(asRow)
        const count = body.reduce((most, row) => Math.max(most, row.length), head.length)
        const columns = columnLayout(options, count)
        const layout = listLayout(options)

        const rows = () =>
          body.map((cells, index) =>
            renderRow(
              cells,
              index % 2 === 0 ? layout.row : layout.zebra,
              columns,
              'vxList_row',
              index,
            ),
          )
        const header =
          options.header === true && table.length > 0
            ? renderRow(head, layout.header, columns, 'vxList_row vxList_header', 'header')
            : null
        const bodyBox =
          options.loop === true
            ? h(
                VxScroller,
                {
                  height: layout.rows * layout.rowHeight,
                  dist: layout.rowHeight * layout.moveRows,
                },
                { default: rows },
              )
            : h('div', { class: 'vxList_body' }, rows())
        return h('div', { class: 'vxList', id: props.id }, [header, bodyBox])
      }
    },
  }),
  { type: 'list', label: '数据表格', icon: 'icon-biaoge' },
)
