import type { StyleObject } from '../document'
import type { BoxStyle } from './element-style'
import { moveGradient } from './gradient'
import type { DesignSize } from './page-style'

/** The stage box: the design size, scaled from its top-left corner, then the project background. */
export function stageStyle(
  size: DesignSize,
  transform: string,
  background: StyleObject | null | undefined,
): BoxStyle {
  return {
    position: 'absolute',
    width: size.width ? size.width + 'px' : '100%',
    height: size.height ? size.height + 'px' : '100%',
    top: 0,
    left: 0,
    transformOrigin: '0 0',
    transform,
    zIndex: 0,
    userSelect: 'none',
    overflow: 'hidden',
    ...moveGradient(background),
  }
}

/** The fixed styles of the stage's layers. */
export const LAYER_STYLES = Object.freeze({
  background: {
    position: 'absolute',
    width: '100%',
    height: '100%',
    top: 0,
    left: 0,
    background: 'rgba(0, 0, 0, 0)',
    zIndex: 1,
  },
  content: { position: 'absolute', width: 'auto', height: 'auto', top: 0, left: 0, zIndex: 10000 },
  fixed: { position: 'absolute', width: '100%', top: 0, left: 0, zIndex: 20000 },
  mask: {
    position: 'absolute',
    width: '100%',
    height: '100%',
    top: 0,
    left: 0,
    background: 'rgba(0, 0, 0, .8)',
    zIndex: 30000,
  },
  overlayer: {
    position: 'absolute',
    width: '100%',
    height: '100%',
    top: 0,
    left: 0,
    zIndex: 40000,
  },
  popwin: { position: 'absolute', width: '100%', zIndex: 50000 },
  message: { position: 'absolute', width: '100%', top: 0, left: 0, zIndex: 99999999 },
} satisfies Record<string, BoxStyle>)
