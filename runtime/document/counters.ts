// Title counters: they start when the runtime loads and grow with every record
// the runtime makes, so new pages, groups and sprites get distinct titles.

const counters = { page: 0, group: 0, sprite: 0 }

export function nextPageTitle(): string {
  return '页面' + ++counters.page
}

export function nextGroupTitle(): string {
  return '组合' + ++counters.group
}

/** A sprite title from its component's default title, else "元素 " + n. */
export function nextSpriteTitle(componentTitle?: unknown): string {
  const n = ++counters.sprite
  return typeof componentTitle === 'string' && componentTitle ? componentTitle + n : '元素 ' + n
}
