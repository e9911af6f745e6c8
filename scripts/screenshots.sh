#!/usr/bin/env bash
# Photographs every screen of the screen catalogue (tests/driver/ScreenCatalogue.h) at every screen
# size, in a new game and in a late city, into a folder for people to look at:
#   scripts/screenshots.sh [FOLDER]   (default build/catalogue-shots; needs a release build)
# The layout faults the catalogue finds are listed too, but do not stop the pictures.
set -uo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath -m "${1:-build/catalogue-shots}")
mkdir -p "$folder"
CATALOGUE_SHOTS="$folder" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ctest --test-dir build -R 'ScreenCatalogueEndToEnd|DownloadScreenEndToEnd|NativeBoxesEndToEnd' -j "${BUILD_JOBS:-4}" --output-on-failure >"$folder/faults.txt" 2>&1
echo "$(ls "$folder"/*.png 2>/dev/null | wc -l) screenshots in $folder (layout faults in faults.txt)"
