#!/usr/bin/env bash
# Sets up, builds, starts the local server with the generated asset tree, runs the game against it,
# and stops the server when the game ends.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
exec build/bin/game "$@"
