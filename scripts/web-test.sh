#!/usr/bin/env bash
# The browser test: builds the web build (its libraries once, into the shared cache), then plays
# the page in Debian's headless Chromium against the local server (tests/web/browser_test.py).
# Needs a native release build (scripts/build.sh release) for the server and the packed folder.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
bash scripts/web.sh
echo "web: built in $((SECONDS - start)) s"
# Debian's Python, which has python3-websocket.
/usr/bin/python3 tests/web/browser_test.py
echo "web: built and tested in $((SECONDS - start)) s"
