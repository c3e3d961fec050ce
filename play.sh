#!/usr/bin/env bash
# Sets up, builds and plays. With a display it opens the game window; with
# none it runs a headless match between computer players and logs it.
#
# Online play needs a room server. Unless one is configured (-roomServer
# host:port, or VESKO_ROOM_SERVER), a local one is started on a free
# loopback port for as long as the game runs; when it cannot start, the game
# plays offline.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# Playing needs the game and its content (the room server's packages are
# installed by the set-up itself); the test command builds everything.
VESKO_SETUP_TARGETS="vesko content" "$ROOT/tools/setup.sh" "$ROOT/build" >&2

configured=${VESKO_ROOM_SERVER:-}
platform_configured=${VESKO_PLATFORM_SERVICE:-}
for arg in "$@"; do
  [[ "$arg" == -roomServer ]] && configured=yes
done

SERVER_PID=
SERVER_OUT=
ADDRESS=
stop_server() {
  if [[ -n "$SERVER_PID" ]] && kill -0 "$SERVER_PID" 2>/dev/null; then
    kill -TERM "$SERVER_PID" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$SERVER_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$SERVER_PID" 2>/dev/null || true
    wait "$SERVER_PID" 2>/dev/null || true
  fi
  [[ -n "$SERVER_OUT" ]] && rm -f "$SERVER_OUT"
  SERVER_PID=
}

# Starts the room server and waits (up to 15 s) for the line that names its
# address, into ADDRESS; ADDRESS stays empty when it did not come up.
start_server() {
  local node="$ROOT/server/node_modules/.bin/node" line
  [[ -x "$node" ]] || return 0
  SERVER_OUT="$(mktemp)"
  # Its log (stderr) goes to a file, not the game's console.
  "$node" "$ROOT/server/bin/start.js" --host 127.0.0.1 --port 0 > "$SERVER_OUT" 2> "$ROOT/build/room-server.log" &
  SERVER_PID=$!
  for _ in $(seq 150); do
    line="$(grep -m1 -E '^room-server listening on [^[:space:]]+:[0-9]+$' "$SERVER_OUT" || true)"
    if [[ -n "$line" ]]; then
      ADDRESS="${line##* }"
      return 0
    fi
    kill -0 "$SERVER_PID" 2>/dev/null || return 0
    sleep 0.1
  done
}

# The platform service (server/platform/) in development mode: its outside
# sign-ins are the service's stand-ins, it has no test hooks, and its data,
# certificate and SQLite file stay in build/platform-service/. The game finds
# it through VESKO_PLATFORM_SERVICE (its https address) and trusts exactly
# the certificate in VESKO_PLATFORM_CA.
PLATFORM_PID=
PLATFORM_OUT=
stop_platform() {
  if [[ -n "$PLATFORM_PID" ]] && kill -0 "$PLATFORM_PID" 2>/dev/null; then
    kill -TERM "$PLATFORM_PID" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$PLATFORM_PID" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$PLATFORM_PID" 2>/dev/null || true
    wait "$PLATFORM_PID" 2>/dev/null || true
  fi
  [[ -n "$PLATFORM_OUT" ]] && rm -f "$PLATFORM_OUT"
  PLATFORM_PID=
}
start_platform() {
  local node="$ROOT/server/node_modules/.bin/node" dir="$ROOT/build/platform-service" line
  [[ -x "$node" ]] || return 0
  command -v openssl >/dev/null || return 0
  [[ -f "$dir/tls/cert.pem" ]] || "$ROOT/server/platform/make-cert.sh" "$dir/tls" >/dev/null || return 0
  PLATFORM_OUT="$(mktemp)"
  "$node" --no-warnings "$ROOT/server/platform/bin/start.js" --host 127.0.0.1 --port 0 --mode development \
    --data "$dir/data" --cert "$dir/tls/cert.pem" --key "$dir/tls/key.pem" --pictures "$ROOT/build/platform-pictures" \
    > "$PLATFORM_OUT" 2> "$ROOT/build/platform-service.log" &
  PLATFORM_PID=$!
  for _ in $(seq 150); do
    line="$(grep -m1 -E '^platform-service listening on https://' "$PLATFORM_OUT" || true)"
    if [[ -n "$line" ]]; then
      export VESKO_PLATFORM_SERVICE="${line##* }" VESKO_PLATFORM_CA="$dir/tls/cert.pem"
      echo "play: a local platform service listens on $VESKO_PLATFORM_SERVICE (its log: build/platform-service.log)" >&2
      return 0
    fi
    kill -0 "$PLATFORM_PID" 2>/dev/null || break
    sleep 0.1
  done
  stop_platform
  echo "play: no local platform service could be started (see build/platform-service.log)" >&2
}

trap 'stop_server; stop_platform' EXIT
[[ -z "$platform_configured" ]] && start_platform

if [[ -z "$configured" ]]; then
  start_server
  if [[ -n "$ADDRESS" ]]; then
    echo "play: a local room server listens on $ADDRESS (its log: build/room-server.log)" >&2
    export VESKO_ROOM_SERVER="$ADDRESS"
  else
    stop_server
    echo "play: no local room server could be started (see build/room-server.log); online play is off" >&2
  fi
fi

# With a server of our own the script stays to stop it when the game ends
# (Ctrl+C reaches both: the game quits in order, the server shuts down).
[[ -z "$SERVER_PID" && -z "$PLATFORM_PID" ]] && exec "$ROOT/build/apps/vesko/vesko" "$@"
status=0
"$ROOT/build/apps/vesko/vesko" "$@" || status=$?
exit "$status"
