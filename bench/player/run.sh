#!/usr/bin/env bash
# Player benchmark in Chromium: navigation to the player's "success" (the
# first painted frame after it) for exported packages of generated projects
# (200, 1000, 3000 sprites with 20 charts) against the same boxes as static
# HTML, alternating in one run; and the gzip size of zvplay.js. Needs
# `npm run build` and `make build-native` (for paxelon-cli). Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/../.."
node bench/player/bench.mjs
