#!/usr/bin/env bash
# Element store benchmarks: loading, editing, grouping, saving with 5000 sprites.
set -euo pipefail
cd "$(dirname "$0")/../.."
report=$(mktemp)
trap 'rm -f "$report"' EXIT
npx vitest bench --run --project unit bench/store --outputJson "$report" >/dev/null
node bench/store/medians.mjs "$report"
