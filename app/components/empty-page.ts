// The content area of a page that has not been built yet: it shows nothing.
import { defineComponent } from 'vue'

export default defineComponent({
  name: 'EmptyPage',
  render: () => null,
})
