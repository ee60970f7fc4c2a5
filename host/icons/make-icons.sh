#!/usr/bin/env bash
# Regenerates the program's icons from one drawing: a dark rounded tile with
# three rising bars. The outputs are committed; run this only to change them.
# Needs ImageMagick 6 (convert).
set -euo pipefail
cd "$(dirname "$0")"
CONVERT=${CONVERT:-/usr/bin/convert}

master=$(mktemp --suffix=.png)
trap 'rm -f "$master" icns-*.png' EXIT
"$CONVERT" -size 256x256 xc:none \
  -fill '#161616' -draw 'roundrectangle 8,8 247,247 48,48' \
  -fill '#0aa100' -draw 'roundrectangle 52,140 92,200 8,8' \
  -fill '#18a0b0' -draw 'roundrectangle 108,100 148,200 8,8' \
  -fill '#2f6fe0' -draw 'roundrectangle 164,56 204,200 8,8' \
  -fill '#5a5a5a' -draw 'rectangle 44,210 212,216' \
  "PNG32:$master"

size() { "$CONVERT" "$master" -resize "$1x$1" -strip "PNG32:$2"; }
size 32 32x32.png
size 128 128x128.png
size 256 128x128@2x.png
"$CONVERT" "$master" -define icon:auto-resize=256,48,32,16 icon.ico
# The window icon compiled into the program: raw 32 x 32 RGBA (4096 bytes).
"$CONVERT" 32x32.png -depth 8 rgba:window-32x32.rgba

# icon.icns: "icns", total length, then (type, length, PNG) records.
be32() { printf "\\x$(printf %02x $(($1 >> 24 & 255)))\\x$(printf %02x $(($1 >> 16 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))\\x$(printf %02x $(($1 & 255)))"; }
size 32 icns-32.png
size 64 icns-64.png
records=(icp5:icns-32.png icp6:icns-64.png ic07:128x128.png ic08:128x128@2x.png)
total=8
for record in "${records[@]}"; do total=$((total + 8 + $(stat -c %s "${record#*:}"))); done
{
  printf icns
  be32 "$total"
  for record in "${records[@]}"; do
    printf %s "${record%%:*}"
    be32 $((8 + $(stat -c %s "${record#*:}")))
    cat "${record#*:}"
  done
} >icon.icns
