#!/usr/bin/env bash
# Sets up, builds and runs every test: once in a normal build, once under ASan and UBSan, then the
# browser test on the web build; prints each stage's time at the end.
#   test.sh        everything
#   test.sh quick  the normal build and its quick tier (unit tests, a smoke test of driver and server)
set -euo pipefail
cd "$(dirname "$0")/.."
tier=${1:-all}
case "$tier" in
  all | quick) ;;
  *) echo "usage: test.sh [quick]" >&2; exit 2 ;;
esac
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

stages=()
# Runs one stage, its name first, and keeps its time for the summary.
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  stages+=("$(printf '%-16s %5d s' "$name" $((SECONDS - start)))")
}
web_deps=
summary() {
  # A run cut short takes the libraries' build down with it.
  [ -z "$web_deps" ] || kill -- "-$web_deps" 2>/dev/null || true
  echo "== stage times"
  printf '%s\n' "${stages[@]}"
}
trap summary EXIT

stage setup bash scripts/setup.sh
if [ "$tier" = quick ]; then
  stage "build release" bash scripts/build.sh release
  stage "tests quick" ctest --test-dir build --output-on-failure -j "$(nproc)" -L quick
  exit 0
fi
# The browser build's libraries are mostly configure checks, one core at a time: they are built
# beside the native builds, which leave that core little to do.
mkdir -p build-web
setsid bash scripts/web-deps.sh >build-web/web-deps.log 2>&1 &
web_deps=$!
stage "build release" bash scripts/build.sh release
stage "tests release" ctest --test-dir build --output-on-failure -j "$(nproc)"
stage "build asan" bash scripts/build.sh asan
stage "tests asan" ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
web_libraries() {
  local status=0
  wait "$web_deps" || status=$?
  web_deps=
  cat build-web/web-deps.log
  return "$status"
}
stage "web libraries" web_libraries
stage "browser test" bash scripts/web-test.sh
