#!/usr/bin/env bash
# Cipher throughput: the native library against OpenSSL's EVP AES-128-CBC,
# then the wasm module against WebCrypto AES-CBC in the same Chromium run.
# Prints medians and ratios. Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target cipher_bench paxelon_cipher_wasm -j "${JOBS:-2}" >/dev/null
cache_value() { sed -n "s/^$1:STRING=//p" "$build/CMakeCache.txt"; }

echo "== native cipher vs OpenSSL =="
"$build/bench/cipher/cipher_bench" --benchmark_color=false

echo
echo "== wasm cipher vs WebCrypto (Chromium) =="
node bench/cipher/wasm-bench.mjs "$build/cipher/wasm/paxelon-cipher.wasm" \
  "$(cache_value PAXELON_CIPHER_KEY)" "$(cache_value PAXELON_CIPHER_IV)"
