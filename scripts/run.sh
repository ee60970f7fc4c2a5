#!/usr/bin/env bash
# Starts the designer (after `make build`): the desktop window when there is a
# display, otherwise the designer over HTTP on 127.0.0.1, printing its address.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD_DIR/bin/paxelon"
fi
echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): serving the designer over HTTP."
exec "$BUILD_DIR/bin/paxelon-cli" serve --port "${PORT:-5173}"
