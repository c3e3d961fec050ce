#!/usr/bin/env bash
# Runs the room server's tests on the pinned Node runtime (see setup.sh).
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$HERE/runtime.sh" room_server
cd "$HERE"
exec "$RUNTIME" --test --test-concurrency=4 --test-timeout=120000 "test/*.test.js"
