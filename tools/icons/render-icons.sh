#!/usr/bin/env bash
# Renders the program's icon, data/icons/fretlore-pro.svg, at every size a desktop asks for
# (data/icons/hicolor/NxN/apps/fretlore-pro.png) and the window's own 64-pixel icon
# (data/icons/fretlore-pro.png). Run it after changing the drawing and check in the result.
# Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../../data/icons"
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" fretlore-pro.svg \
    --output "hicolor/${size}x${size}/apps/fretlore-pro.png"
done
cp hicolor/64x64/apps/fretlore-pro.png fretlore-pro.png
