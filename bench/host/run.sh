#!/usr/bin/env bash
# Desktop host against Chromium --app: cold start to page-ready, peak memory
# and binary size (medians, ratios). Needs `make build`; not part of CI.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
for program in "$build/bin/paxelon" "$build/bin/paxelon-cli"; do
  [ -x "$program" ] || { echo "bench/host: $program is missing (make build)" >&2; exit 1; }
done
echo "== desktop host vs Chromium --app =="
xvfb-run -a -s "-screen 0 1280x1024x24" \
  node bench/host/startup.mjs "$build/bin/paxelon" "$build/bin/paxelon-cli" "${ROUNDS:-5}"
