#!/usr/bin/env bash
# Configures and builds one build folder: build.sh [release|asan]; BUILD_JOBS caps the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-release}
case "$kind" in
  release) dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  # The release build's asset tree is copied when it is there (tools/asset-gen/CMakeLists.txt).
  asan)    dir=build-asan; flags=(-DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_CONTENT_FROM="$PWD/build") ;;
  *) echo "usage: build.sh [release|asan]" >&2; exit 2 ;;
esac
shift || true
cmake -S . -B "$dir" -G Ninja "${flags[@]}" "$@" >/dev/null
cmake --build "$dir" -j "${BUILD_JOBS:-$(nproc)}"
