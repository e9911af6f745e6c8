#!/usr/bin/env bash
# Plays a play-through's chapters in order from a new game, each writing the store its game quit
# with into its folder under tests/driver/fixtures/ for the next one to start from: run it after
# a change of play, then commit the files. A chapter that fails stops it, as the ones after would
# start from its old file.
# playthrough-fixtures.sh [build folder, default build] [city | gravenwick, default city]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
book=${2:-city}
case "$book" in
  city) chapters='PlayThrough.Chapter*' ;;
  gravenwick) chapters='GravenwickPlayThrough*.Chapter*' ;;
  *) echo "no play-through $book: city or gravenwick" >&2; exit 2 ;;
esac
cmake --build "$build" --target driver-tests game-driver
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYTHROUGH_WRITE_FIXTURES=1 \
  "$build/bin/driver-tests" --gtest_filter="$chapters" --gtest_fail_fast
