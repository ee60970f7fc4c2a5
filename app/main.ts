// Start-page entry.
import { loadAnalytics } from './analytics'
import { boot } from './boot'
import { appSettings } from './settings'

loadAnalytics(appSettings)
boot(appSettings)
