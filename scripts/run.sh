#!/usr/bin/env bash
# Sets up, builds, starts the local server with the generated asset tree, runs the game against it,
# and stops the server when the game ends.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release

data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/vornhall"
mkdir -p "$data_dir"
url=$(sed -n 's/.*"gameServerUrl"[[:space:]]*:[[:space:]]*"\([^"]*\)".*/\1/p' config/settings.json)
log="$data_dir/game-server.log"

build/bin/game-server --assets build/assetserver --db "$data_dir/game-server.db" 2>"$log" &
server_pid=$!
stop_server() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}
trap stop_server EXIT

# Up to 10 s for the server to answer; it exits at once when it cannot listen.
for _ in $(seq 100); do
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "run.sh: the game server did not start:" >&2
    sed -n 's/^game-server: //p' "$log" >&2
    echo "run.sh: is another game server already running on ${url}?" >&2
    exit 1
  fi
  if curl -fsS --max-time 1 --noproxy '*' "${url}get_time.php" >/dev/null 2>&1; then
    break
  fi
  sleep 0.1
done
if ! curl -fsS --max-time 1 --noproxy '*' "${url}get_time.php" >/dev/null 2>&1; then
  echo "run.sh: the game server at ${url} did not answer in time (log: $log)" >&2
  exit 1
fi

status=0
build/bin/game "$@" || status=$?
exit "$status"
