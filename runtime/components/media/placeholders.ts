// Built-in pictures shown until real media is set: outline drawings kept as
// data addresses so that the player needs no extra files.
const svg = (body: string) =>
  'data:image/svg+xml;charset=utf-8,' +
  encodeURIComponent(
    `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" fill="none" stroke="#8a8a8a" stroke-width="2">${body}</svg>`,
  )

/** A framed picture: frame, sun and hills. */
export const PICTURE_PLACEHOLDER = svg(
  '<rect x="8" y="12" width="48" height="40" rx="2"/><circle cx="22" cy="25" r="4"/>' +
    '<path d="M10 48l14-14 10 10 8-8 12 12"/>',
)

/** A film frame with a play mark. */
export const VIDEO_PLACEHOLDER = svg(
  '<rect x="8" y="14" width="48" height="36" rx="3"/><path d="M28 24v16l13-8z"/>',
)

/** A CSS url() value for an address, with quotes and line breaks escaped. */
export function cssUrl(address: string): string {
  const escaped = address.replace(/["\\\n\r]/g, (c) => '\\' + c.charCodeAt(0).toString(16) + ' ')
  return `url("${escaped}")`
}
