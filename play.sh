#!/usr/bin/env bash
# Sets up, builds and plays. With a display it opens the game window; with
# none it runs a headless match between computer players and logs it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$ROOT/tools/setup.sh" "$ROOT/build" >&2
exec "$ROOT/build/apps/vesko/vesko" "$@"
