// The route table. Each page component joins here as it is built; until
// then a route shows the frame with an empty content area.
import type { RouteRecordRaw } from 'vue-router'
import BareContainer from './components/bare-container.vue'
import EmptyPage from './components/empty-page'

export const pages: RouteRecordRaw[] = [
  {
    path: '/',
    name: 'manage',
    // The management layout takes this place.
    component: BareContainer,
    children: [
      { path: '', name: 'desk', component: EmptyPage },
      { path: '/templates', name: 'templates', component: EmptyPage },
      { path: '/projects', name: 'projects', component: EmptyPage },
      { path: '/datasource', name: 'datasource', component: EmptyPage },
      { path: '/material', name: 'material', component: EmptyPage },
      { path: '/plugins', name: 'plugins', component: EmptyPage },
    ],
  },
  {
    path: '/login',
    name: 'guest',
    component: BareContainer,
    children: [{ path: '', name: 'login', component: EmptyPage }],
  },
  { path: '/studio/:id?', name: 'studio', component: EmptyPage },
]
