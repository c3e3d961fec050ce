#!/usr/bin/env bash
# Runs the platform service's tests on the room server's pinned Node runtime:
# once on SQLite, then, when Debian's PostgreSQL is installed, once more on a
# throwaway cluster on loopback (pg_virtualenv; under root it runs as the
# postgres user). VESKO_PLATFORM_TEST_DB=sqlite or postgres runs one of them.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$(dirname "$HERE")/runtime.sh" platform_service
cd "$HERE"
which="${VESKO_PLATFORM_TEST_DB:-both}"
files=("$@")
[[ ${#files[@]} -gt 0 ]] || files=(test/*.test.js)
run() { "$RUNTIME" --no-warnings --test --test-concurrency=3 --test-timeout=120000 "${files[@]}"; }

if [[ "$which" != postgres ]]; then
  echo "platform_service: on SQLite"
  VESKO_PLATFORM_TEST_PG="" run
fi
if [[ "$which" != sqlite ]]; then
  if ! command -v pg_virtualenv >/dev/null || ! ls /usr/lib/postgresql/*/bin/initdb >/dev/null 2>&1; then
    if [[ "$which" == postgres ]]; then echo "platform_service: PostgreSQL is not installed" >&2; exit 1; fi
    echo "platform_service: PostgreSQL is not installed; its run is skipped"
    exit 0
  fi
  echo "platform_service: on PostgreSQL (pg_virtualenv)"
  # pg_virtualenv makes a cluster on a free loopback port and sets PGHOST, PGPORT, PGUSER and PGPASSWORD.
  files_text="$(printf '%q ' "${files[@]}")"
  pg_virtualenv -s bash -c "export VESKO_PLATFORM_TEST_PG=\"postgresql://\$PGUSER:\$PGPASSWORD@127.0.0.1:\$PGPORT/postgres\"; cd '$HERE'; exec '$RUNTIME' --no-warnings --test --test-concurrency=3 --test-timeout=120000 $files_text"
fi
