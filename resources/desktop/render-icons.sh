#!/bin/sh
# Renders the PNG sizes of the icon from its SVG drawings (librsvg's
# rsvg-convert, Debian package librsvg2-bin). The PNGs are kept in the
# repository, so building needs neither this script nor the tool.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/icons"
for size in 16 22 24 32 48 64 128 256; do
  svg=lintara.svg
  [ "$size" -le 24 ] && svg=lintara-small.svg
  rsvg-convert -w "$size" -h "$size" "$here/$svg" -o "$here/icons/lintara-$size.png"
done
