#!/usr/bin/env bash
# Cross-checks the project file format against OpenSSL, an AES implementation
# we did not write: the CLI's file must equal OpenSSL's AES-128-CBC (PKCS#7)
# applied to each 480-byte piece with the chain restarted at the IV, and
# OpenSSL must decipher the CLI's file piece by piece (496 bytes each).
# usage: openssl_check.sh CLI OPENSSL KEY_HEX IV_HEX
set -euo pipefail
cli=$1 openssl=$2 key=$3 iv=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# 479 ASCII bytes, then a 3-byte character across the first piece boundary,
# then ASCII up to the total length.
make_text() {
  local n=$1
  head -c 479 /dev/zero | tr '\0' 'a'
  printf '灿'
  local tail
  tail=$(printf '{"lorem": "ipsum"}%.0s' $(seq 1 100))
  printf '%s' "${tail:0:$((n - 482))}"
}

for n in 1500 1440 482; do
  make_text "$n" >plain
  [ "$(stat -c %s plain)" -eq "$n" ]

  "$cli" encrypt plain -o ours.ymz

  rm -f piece.* theirs.ymz
  split -b 480 -d -a 4 plain piece.
  for piece in piece.*; do
    "$openssl" enc -aes-128-cbc -K "$key" -iv "$iv" -in "$piece" >>theirs.ymz
  done
  cmp ours.ymz theirs.ymz || { echo "size $n: enciphered files differ from OpenSSL's" >&2; exit 1; }

  rm -f piece.* opened
  split -b 496 -d -a 4 ours.ymz piece.
  for piece in piece.*; do
    "$openssl" enc -d -aes-128-cbc -K "$key" -iv "$iv" -in "$piece" >>opened
  done
  cmp plain opened || { echo "size $n: OpenSSL deciphers to other text" >&2; exit 1; }

  "$cli" decrypt theirs.ymz -o back
  cmp plain back || { echo "size $n: CLI deciphers OpenSSL's file to other text" >&2; exit 1; }
done
echo "format agrees with OpenSSL for key $key"
