#!/usr/bin/env bash
# Refreshes the pictures the README shows from the catalogue's photographs at 500x800, which each
# run of the catalogue writes (ctest -R ScreenCatalogue, or scripts/screenshots.sh):
#   scripts/readme-pictures.sh [FOLDER]   (default build/catalogue-shots)
# The README names each picture as docs/screenshots/SCREEN.png, SCREEN being the catalogue's name.
set -euo pipefail
cd "$(dirname "$0")/.."
shots="${1:-build/catalogue-shots}"
missing=0
for screen in $(grep -o 'docs/screenshots/[^"]*\.png' README.md | sed 's|docs/screenshots/||; s|\.png$||' | sort -u); do
  if [[ -f "$shots/${screen}_500x800.png" ]]; then
    cp "$shots/${screen}_500x800.png" "docs/screenshots/$screen.png"
  else
    echo "no photograph of $screen in $shots" >&2
    missing=1
  fi
done
exit "$missing"
