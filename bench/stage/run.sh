#!/usr/bin/env bash
# Stage rendering benchmark in Chromium: first painted frame of generated
# projects (100, 1000, 5000 sprites; 50 charts when the chart component is
# there) against the same boxes as static HTML, and moving one element of
# 5000. Prints medians and ratios. Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/../.."
node bench/stage/bench.mjs
