// Packages laid out as the exporter writes them: "index.html" from the player
// template, the three player files under "assets/", and the project file
// enciphered by paxelon-cli.
import { execFileSync } from 'node:child_process'
import { copyFileSync, existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs'
import { join, resolve } from 'node:path'

export const REPO = resolve(import.meta.dirname, '..')
export const CLI = join(REPO, 'build/bin/paxelon-cli')
export const PLAY_DIST = join(REPO, 'dist/play')
export const PLAYER_FILES = ['zvplay.js', 'zvplay.css', 'datascreen.css']

/** Fails early with the command that makes what the tests need. */
export function requireBuilt(): void {
  if (!existsSync(join(PLAY_DIST, 'assets/zvplay.js'))) {
    throw new Error(`${PLAY_DIST} is missing: run \`npm run build\` first`)
  }
  if (!existsSync(CLI)) throw new Error(`${CLI} is missing: run \`make build-native\` first`)
}

const escapeHtml = (text: string) =>
  text.replace(
    /[&<>"']/g,
    (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' })[c]!,
  )

/** The template with its first placeholders filled, as the exporter does. */
export function pageFromTemplate(title: string, project: string): string {
  const template = readFileSync(join(PLAY_DIST, 'play.html'), 'utf8')
  // Function replacements: a title may hold "$&" and the like.
  return template
    .replace('{{title}}', () => escapeHtml(title))
    .replace('{{project}}', () => project)
}

/** Enciphers `text` with the CLI into `file`. */
export function encipher(text: string, file: string): void {
  const plain = file + '.plain'
  writeFileSync(plain, text)
  try {
    execFileSync(CLI, ['encrypt', plain, '-o', file])
  } finally {
    rmSync(plain, { force: true })
  }
}

export interface PackageOptions {
  /** The project file's plain text instead of the document's JSON. */
  text?: string
  /** Page markup instead of the template (for pages with several boxes). */
  html?: string
  /** Extra files copied into "assets/", by name. */
  assets?: Record<string, string>
}

/** Writes a package for `doc` into `dir`; answers the project file's relative address. */
export function writePackage(
  dir: string,
  doc: { id: string; title?: unknown; [field: string]: unknown },
  options: PackageOptions = {},
): string {
  mkdirSync(join(dir, 'assets'), { recursive: true })
  for (const name of PLAYER_FILES) {
    copyFileSync(join(PLAY_DIST, 'assets', name), join(dir, 'assets', name))
  }
  for (const [name, from] of Object.entries(options.assets ?? {})) {
    copyFileSync(from, join(dir, 'assets', name))
  }
  const project = `assets/${doc.id}.ymz`
  encipher(options.text ?? JSON.stringify(doc), join(dir, project))
  const title = typeof doc.title === 'string' ? doc.title : ''
  writeFileSync(join(dir, 'index.html'), options.html ?? pageFromTemplate(title, project))
  return project
}
