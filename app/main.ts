// Start-page entry. The shell replaces this with the full application; until
// then the page shows the runtime's empty stage so a build can be served.
import { createScreen } from '../runtime'

createScreen({ dom: '#app', display: true, data: {} })
