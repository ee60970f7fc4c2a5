#!/usr/bin/env bash
# serve_test.sh PAXELON-CLI: `paxelon-cli serve` over real HTTP on 127.0.0.1.
set -euo pipefail
cli=$1
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  cat "$work/err" >&2 || true
  exit 1
}

"$cli" serve --port 0 >"$work/out" 2>"$work/err" &
pid=$!
for _ in $(seq 100); do
  grep -q '^Paxelon designer: ' "$work/out" && break
  sleep 0.05
done
url=$(sed -n 's/^Paxelon designer: //p' "$work/out")
[[ "$url" =~ ^http://127\.0\.0\.1:[0-9]+/$ ]] || fail "address line: $(cat "$work/out")"

# expect PATH STATUS TYPE: one request (paths go out exactly as written).
expect() {
  local got
  got=$(curl -s --path-as-is -o "$work/body" -w '%{http_code} %{content_type}' "${url%/}$1")
  [ "$got" = "$2 $3" ] || fail "$1: got '$got', wanted '$2 $3'"
}
expect / 200 "text/html; charset=utf-8"
grep -q "<html" "$work/body" || fail "/ is not the start page"
expect /studio/A_0123456789 200 "text/html; charset=utf-8"
grep -q "<html" "$work/body" || fail "a studio path is not the start page"
expect "/projects?tab=2" 200 "text/html; charset=utf-8"
expect /preview/index 200 "text/html; charset=utf-8"
expect /../../etc/passwd 400 "text/plain; charset=utf-8"
expect /%2e%2e/%2e%2e/etc/passwd 400 "text/plain; charset=utf-8"
expect /assets%2f..%2f..%2fetc%2fpasswd 400 "text/plain; charset=utf-8"
[ "$(curl -s -o /dev/null -I -w '%{http_code}' "$url")" = 200 ] || fail "HEAD /"
grep -q "/preview/index not found, trying /preview/index.html" "$work/err" ||
  fail "no diagnostic line for /preview/index"

# The port is taken now: a second server must refuse it.
port=${url##*:}
port=${port%/}
if timeout 5 "$cli" serve --port "$port" >/dev/null 2>"$work/err2"; then fail "second server on $port"; fi
grep -q "cannot listen" "$work/err2" || fail "no message for a taken port"

kill -INT "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "exit status $status after SIGINT"
echo "serve test passed"
