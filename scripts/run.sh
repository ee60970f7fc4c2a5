#!/usr/bin/env bash
# Serves the built designer on 127.0.0.1 and prints its address.
set -euo pipefail
cd "$(dirname "$0")/.."
PORT="${PORT:-5173}"
echo "Paxelon designer: http://127.0.0.1:${PORT}/"
exec npx vite preview --host 127.0.0.1 --port "$PORT" --strictPort
