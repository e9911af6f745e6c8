#!/usr/bin/env bash
# Plays the play-through's chapters in order from a new game, each writing the store its game
# quit with into tests/driver/fixtures/playthrough/ for the next one to start from: run it after
# a change of play, then commit the files. A chapter that fails stops it, as the ones after would start from
# its old file. playthrough-fixtures.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target driver-tests game-driver
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy PLAYTHROUGH_WRITE_FIXTURES=1 \
  "$build/bin/driver-tests" --gtest_filter='PlayThrough.Chapter*' --gtest_fail_fast
