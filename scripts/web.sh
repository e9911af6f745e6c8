#!/usr/bin/env bash
# Configures and builds the browser build into build-web/ with Emscripten. Needs the libraries of
# scripts/web-deps.sh and a native release build (scripts/build.sh), whose asset tree it packs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web-deps.sh
# Emscripten's JavaScript optimiser needs Debian's node-acorn, outside the path of a newer node.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build build-web -j "${BUILD_JOBS:-$(nproc)}" --target game
echo "web: page in build-web/bin (index.html, game.js, game.wasm, game.data)"
