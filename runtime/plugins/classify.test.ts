import { describe, expect, it } from 'vitest'
import { classifyAddress } from './classify'

describe('classifyAddress', () => {
  it.each([
    ['css!theme', 'css', 'theme'],
    ['css!/a/theme.php?v=2', 'css', '/a/theme.php?v=2'],
    ['/plugins/main.css', 'css', '/plugins/main.css'],
    ['/plugins/main.CSS?v=1#top', 'css', '/plugins/main.CSS?v=1#top'],
    ['/x.js?file=a.css', 'script', '/x.js?file=a.css'],
    ['img!/avatar', 'img', '/avatar'],
    ['https://cdn.test/p/a.png', 'img', 'https://cdn.test/p/a.png'],
    ['a.gif', 'img', 'a.gif'],
    ['a.jpg?w=10', 'img', 'a.jpg?w=10'],
    ['a.svg#icon', 'img', 'a.svg#icon'],
    ['a.webp', 'img', 'a.webp'],
    ['a.jpeg', 'script', 'a.jpeg'],
    ['https://host.png/plugin', 'script', 'https://host.png/plugin'],
    ['module!/m.js?v=3', 'module', '/m.js?v=3'],
    ['nomodule!/legacy.js', 'nomodule', '/legacy.js'],
    ['module!/x.css', 'module', '/x.css'],
    ['/plugins/chart.js', 'script', '/plugins/chart.js'],
    ['plugin', 'script', 'plugin'],
  ])('%s -> %s %s', (url, kind, href) => {
    expect(classifyAddress(url)).toEqual({ kind, href })
  })
})
