#!/usr/bin/env bash
# Local play on one machine: the main screen and <n> companions (phones),
# each its own program with its own data folder, on one room server.
#
#   tools/local-play.sh <n> [options for every program]
#
# Unless a room server is configured (-roomServer host:port among the
# options, or VESKO_ROOM_SERVER), a local one is started on a free loopback
# port and stopped when the script ends. The main screen keeps its data in
# build/local-play/main, companion k in build/local-play/companion-k (the
# same folders every run, so a program killed and started again comes back
# with its own player). The programs' logs go to build/local-play/*.log.
# The script waits until the main screen quits, then ends the companions.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
GAME="$ROOT/build/apps/vesko/vesko"

usage() {
  echo "usage: tools/local-play.sh <number of companions, 1 to 6> [options for every program]" >&2
  exit 2
}
[[ $# -ge 1 && "$1" =~ ^[1-6]$ ]] || usage
COUNT=$1
shift
if [[ ! -x "$GAME" ]]; then
  echo "local-play: $GAME is not built (./play.sh or ninja -C build vesko content builds it)" >&2
  exit 1
fi

DATA="$ROOT/build/local-play"
mkdir -p "$DATA"

configured=${VESKO_ROOM_SERVER:-}
for arg in "$@"; do
  [[ "$arg" == -roomServer ]] && configured=yes
done

PIDS=()
SERVER_PID=
SERVER_OUT=
cleanup() {
  for pid in "${PIDS[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [[ -n "$SERVER_PID" ]] && kill -0 "$SERVER_PID" 2>/dev/null; then
    kill -TERM "$SERVER_PID" 2>/dev/null || true
    wait "$SERVER_PID" 2>/dev/null || true
  fi
  [[ -n "$SERVER_OUT" ]] && rm -f "$SERVER_OUT"
  return 0
}
trap cleanup EXIT

if [[ -z "$configured" ]]; then
  node="$ROOT/server/node_modules/.bin/node"
  if [[ ! -x "$node" ]]; then
    echo "local-play: the room server's runtime is not installed (run server/setup.sh, or give -roomServer)" >&2
    exit 1
  fi
  SERVER_OUT="$(mktemp)"
  "$node" "$ROOT/server/bin/start.js" --host 127.0.0.1 --port 0 > "$SERVER_OUT" 2> "$DATA/room-server.log" &
  SERVER_PID=$!
  ADDRESS=
  for _ in $(seq 150); do
    line="$(grep -m1 -E '^room-server listening on [^[:space:]]+:[0-9]+$' "$SERVER_OUT" || true)"
    if [[ -n "$line" ]]; then
      ADDRESS="${line##* }"
      break
    fi
    kill -0 "$SERVER_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z "$ADDRESS" ]]; then
    echo "local-play: the room server did not start (see $DATA/room-server.log)" >&2
    exit 1
  fi
  echo "local-play: a local room server listens on $ADDRESS (its log: $DATA/room-server.log)" >&2
  export VESKO_ROOM_SERVER="$ADDRESS"
fi

"$GAME" -persistentPathOverride "$DATA/main" "$@" > "$DATA/main.log" 2>&1 &
MAIN_PID=$!
echo "local-play: the main screen runs (pid $MAIN_PID, data $DATA/main)" >&2
for k in $(seq "$COUNT"); do
  "$GAME" --companion -persistentPathOverride "$DATA/companion-$k" "$@" > "$DATA/companion-$k.log" 2>&1 &
  PIDS+=("$!")
  echo "local-play: companion $k runs (pid $!, data $DATA/companion-$k)" >&2
done
echo "local-play: on the main screen choose Play, then Local play; type its code into each companion and join" >&2

status=0
wait "$MAIN_PID" || status=$?
exit "$status"
