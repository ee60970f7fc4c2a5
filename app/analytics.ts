// The outside analytics tag. Off while its address is empty, so the
// designer loads no third-party script by default.
import type { AppSettings } from './settings'

export function loadAnalytics(
  settings: Pick<AppSettings, 'analyticsSrc' | 'analyticsSiteId'>,
  doc: Document = document,
): HTMLScriptElement | null {
  const { analyticsSrc, analyticsSiteId } = settings
  if (!analyticsSrc) return null
  const script = doc.createElement('script')
  script.async = true
  script.src = analyticsSrc.split('{siteId}').join(encodeURIComponent(analyticsSiteId))
  if (analyticsSiteId) script.dataset.siteId = analyticsSiteId
  const first = doc.getElementsByTagName('script')[0]
  if (first?.parentNode) first.parentNode.insertBefore(script, first)
  else doc.body.append(script)
  return script
}
