#!/usr/bin/env bash
# Sets up, builds and runs every test. When CI is set, the suite runs once
# more in a build with AddressSanitizer and UndefinedBehaviorSanitizer, and
# the picture tests must compare their pictures: one that cannot make a GL
# context fails instead of skipping.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
JOBS="$(nproc)"

# Adds up the "[ GOLDEN   ]" lines each picture test prints at its end.
golden_summary() {
  local log="$1/Testing/Temporary/LastTest.log"
  [[ -f "$log" ]] || return 0
  awk -v pass="$2" '
    /^\[ GOLDEN   \] [0-9]+ images? compared/ { compared += $4 }
    /^\[ GOLDEN   \] [0-9]+ images? not compared: / {
      n = $4; sub(/^[^:]*not compared: /, ""); skipped += n; why[$0] += n
    }
    END {
      printf "test.sh: %s: golden images compared: %d, not compared: %d\n", pass, compared, skipped
      for (w in why) printf "test.sh:   %d not compared: %s\n", why[w], w
    }' "$log"
}

# The picture tests draw offscreen through EGL with Mesa's llvmpipe, which
# needs no display; the real-window one runs under xvfb-run.
"$ROOT/tools/setup.sh" "$ROOT/build"
status=0
VESKO_TEST_REQUIRE_GL="${VESKO_TEST_REQUIRE_GL:-${CI:+1}}" \
  ctest --test-dir "$ROOT/build" --output-on-failure -j "$JOBS" --timeout 600 || status=$?
golden_summary "$ROOT/build" "the suite"
((status == 0)) || exit "$status"
if [[ -n "${CI:-}" ]]; then
  # Sanitised runs draw with the null renderer (see RenderTestSupport.cpp):
  # their picture tests skip by design.
  # The benchmarks were built and are not run here: the sanitised build leaves them out.
  # Line tables (-g1) are all a sanitizer report needs for its file:line
  # stacks, and they compile and link a good deal faster than full -g.
  "$ROOT/tools/setup.sh" "$ROOT/build-sanitize" -DVESKO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DVESKO_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1
  # The kill test starts one child per kill, each far slower sanitised: 20
  # kills there, 50 in the first pass.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$ROOT/tools/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 VESKO_TEST_REQUIRE_GL=0 VESKO_KILL_TEST_KILLS=20 \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure -j "$JOBS" --timeout 900 || status=$?
  golden_summary "$ROOT/build-sanitize" "the sanitizer pass"
  exit "$status"
fi
