#!/usr/bin/env bash
# paxelon-cli end to end: round trips, pretty printing, and every failure
# exiting 1 with one line on stderr and no output file (an existing output
# file is left as it was).
# usage: cli_test.sh CLI CLI_WITH_OTHER_KEY OPENSSL KEY_HEX IV_HEX
set -euo pipefail
cli=$1 other=$2 openssl=$3 key=$4 iv=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
check() { # check <description> <condition...>
  local what=$1
  shift
  if ! "$@"; then
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}

printf '{"id":"A_0123456789","title":"销售大屏","modules":[{"id":"default","n":1.5}]}' >doc.json
head -c 2000 /dev/zero | tr '\0' 'x' >long.txt

# Round trips: files, standard input/output, several pieces.
"$cli" encrypt doc.json -o doc.ymz
"$cli" decrypt doc.ymz -o back.json
check "file round trip" cmp -s doc.json back.json
"$cli" encrypt - <long.txt | "$cli" decrypt - >long.back
check "stdin/stdout round trip" cmp -s long.txt long.back
check "same input, same file" cmp -s doc.ymz <("$cli" encrypt doc.json)

# --pretty keeps key order and characters, indents by two spaces.
"$cli" decrypt doc.ymz --pretty >pretty.json
check "--pretty indents" grep -q '^  "title": "销售大屏",$' pretty.json
check "--pretty keeps key order" test "$(head -2 pretty.json | tail -1)" = '  "id": "A_0123456789",'

"$cli" --help >help.txt
check "--help names encrypt" grep -q 'paxelon-cli encrypt IN \[-o OUT\]' help.txt
check "--help names decrypt" grep -q 'paxelon-cli decrypt IN \[-o OUT\] \[--pretty\]' help.txt
check "decrypt --help" "$cli" decrypt --help >/dev/null

# Failure inputs.
head -c 17 doc.ymz >short.ymz
: >empty.ymz
"$other" encrypt doc.json -o other-key.ymz
printf 'caf\xe9' | "$openssl" enc -aes-128-cbc -K "$key" -iv "$iv" >latin1.ymz
printf 'caf\xe9' >latin1.txt
printf 'not json' | "$cli" encrypt - -o notjson.ymz
mkdir folder

expect_failure() { # expect_failure <description> <args...>; output goes to ./out
  local what=$1
  shift
  rm -f out
  local code=0
  "$cli" "$@" -o out 2>err || code=$?
  check "$what: exit status 1 (got $code)" test "$code" -eq 1
  check "$what: one line on stderr" test "$(wc -l <err)" -eq 1
  check "$what: no output file" test ! -e out
  # The same failure must not touch a file that already exists.
  echo keep >out
  "$cli" "$@" -o out 2>/dev/null && true
  check "$what: existing output kept" test "$(cat out)" = keep
  echo "  $what -> $(cat err)"
}

expect_failure "missing file" decrypt nowhere.ymz
expect_failure "length not a multiple of 16" decrypt short.ymz
expect_failure "empty file" decrypt empty.ymz
expect_failure "another key" decrypt other-key.ymz
expect_failure "plain bytes not UTF-8" decrypt latin1.ymz
expect_failure "pretty of non-JSON" decrypt notjson.ymz --pretty
expect_failure "encrypt non-UTF-8" encrypt latin1.txt
expect_failure "input is a folder" encrypt folder
expect_failure "unknown option" decrypt doc.ymz --fast

code=0
"$cli" decrypt doc.ymz -o missing/out 2>err || code=$?
check "unwritable output: exit 1" test "$code" -eq 1
check "unwritable output: one line" test "$(wc -l <err)" -eq 1
code=0
"$cli" frobnicate 2>err || code=$?
check "unknown command: exit 1, one line" test "$code" -eq 1 -a "$(wc -l <err)" -eq 1
check "no temporary files left" test -z "$(find . -name '.*.tmp-*')"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "paxelon-cli behaves"
