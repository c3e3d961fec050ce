#!/usr/bin/env bash
# Sets up, builds and runs every test. When CI is set, the suite runs once
# more in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
JOBS="$(nproc)"
"$ROOT/tools/setup.sh" "$ROOT/build"
ctest --test-dir "$ROOT/build" --output-on-failure -j "$JOBS" --timeout 600
if [[ -n "${CI:-}" ]]; then
  "$ROOT/tools/setup.sh" "$ROOT/build-sanitize" -DVESKO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$ROOT/tools/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure -j "$JOBS" --timeout 900
fi
