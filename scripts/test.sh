#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once under ASan and UBSan, then the
# browser test on the web build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
for kind in release asan; do
  bash scripts/build.sh "$kind"
  dir=build; [ "$kind" = asan ] && dir=build-asan
  echo "== tests ($kind)"
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
done
echo "== browser test"
bash scripts/web-test.sh
