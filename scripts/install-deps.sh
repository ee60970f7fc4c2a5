#!/usr/bin/env bash
# Installs what the build and the tests need, and only what is missing:
# Debian packages first, then the npm packages of package-lock.json.
# Safe to run on every `make`: on a warm machine it does nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  # browser tests and the served designer
  chromium xvfb xauth
  # native build and tests
  cmake g++ clang lld libgtest-dev libgmock-dev libbenchmark-dev libssl-dev openssl
  # C++ formatting check, JSON for the CLI, libFuzzer runtime for `make fuzz`
  clang-format nlohmann-json3-dev libclang-rt-14-dev
  # desktop host: web view, asset compression, `paxelon-cli serve`, screenshots in its test
  pkg-config libwebkit2gtk-4.1-dev libbrotli-dev libcpp-httplib-dev imagemagick curl
)

missing=()
for pkg in "${APT_PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm ci only when the lock file changed since the last install.
stamp=node_modules/.paxelon-lock-sha
want=$(sha256sum package-lock.json | cut -d' ' -f1)
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "$want" ]; then
  echo "install-deps: npm ci"
  npm ci --no-audit --no-fund
  echo "$want" >"$stamp"
fi
