// The preview page: plays one project of the local database (or an address).
import 'animate.css'
import './preview.css'
import { createApp } from 'vue'
import { createDatabase } from '../runtime'
import { loadProject, type ProjectLookup } from './load-project'
import { PreviewRoot } from './preview-root'
import { readProjectId } from './project-id'
import { defineZvScreen } from './zv-screen'

const db = createDatabase()
const opened = db.open()
// A failure to open is reported by the first lookup, if there is one.
opened.catch(() => {})

const lookup: ProjectLookup = {
  project: async (id) => {
    await opened
    return db.project.where('pid').equals(id).first()
  },
  template: async (id) => {
    await opened
    return db.templates.where('pid').equals(id).first()
  },
}

createApp(PreviewRoot, { id: readProjectId() })
  .component(
    'zv-screen',
    defineZvScreen((data) => loadProject(data, lookup)),
  )
  .mount('#app')
