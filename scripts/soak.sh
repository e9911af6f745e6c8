#!/usr/bin/env bash
# The long kill soak: the game killed KILLS times (default 1000) at seeded random moments of play,
# of chest reveals and of resets, restarted after each kill, against a local server on loopback. Each scenario is
# reported on its own; a failure names its seed and kill and the commands that led to it.
#   KILLS=1000 SOAK_SEED=1 bash scripts/soak.sh [build-folder]
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export KILLS=${KILLS:-1000} SOAK_SEED=${SOAK_SEED:-1}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
tests="$build/bin/driver-tests"
if [ ! -x "$tests" ]; then
  echo "soak: $tests is missing; build first (bash scripts/build.sh release)" >&2
  exit 2
fi
failed=0
for scenario in KillSoak.KillsDuringPlayLoseNothingWrittenOutAndDoubleNoGrant \
                KillSoak.KillsWhileAChestOpensAndRevealsItsLootLoseNothing \
                KillSoakResets.KillsDuringProgressResetsNeverPayWithoutTheEffect \
                KillSoakResets.KillsDuringFullResetsNeverLoseWhatTheyKeep; do
  echo "soak: $scenario, $KILLS kills, seed $SOAK_SEED"
  if "$tests" --gtest_filter="$scenario" --gtest_brief=1; then
    echo "soak: $scenario passed"
  else
    echo "soak: $scenario FAILED"
    failed=1
  fi
done
exit $failed
