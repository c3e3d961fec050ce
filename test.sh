#!/usr/bin/env bash
# Sets up, builds and runs every test. When CI is set, the suite runs once
# more in a clang build with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the picture tests must compare their pictures: one that cannot make a
# GL context fails instead of skipping. Seeded matches of the g++ build and
# a clang build must come out byte for byte the same.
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
# CI also installs clang 14, the second compiler of the comparison below.
VESKO_SETUP_PACKAGES="${CI:+clang-14}" "$ROOT/tools/setup.sh" "$ROOT/build"
status=0
VESKO_TEST_REQUIRE_GL="${VESKO_TEST_REQUIRE_GL:-${CI:+1}}" \
  ctest --test-dir "$ROOT/build" --output-on-failure -j "$JOBS" --timeout 600 || status=$?
golden_summary "$ROOT/build" "the suite"
((status == 0)) || exit "$status"
# Matches must come out the same whichever compiler built the program: with
# clang 14 present (CI installs it), a clang build of vesko-sim alone, without
# line tables, plays 390 seeded matches beside the g++ build's, and every
# save, log line and golden recording must be byte for byte the same.
if command -v clang++-14 > /dev/null; then
  VESKO_SETUP_TARGETS=vesko-sim "$ROOT/tools/setup.sh" "$ROOT/build-clang" -DCMAKE_C_COMPILER=clang-14 \
    -DCMAKE_CXX_COMPILER=clang++-14 -DVESKO_BUILD_TESTS=OFF -DVESKO_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
  echo "test.sh: the g++ and clang builds play the same 390 seeded matches (tools/compare-sim-builds.sh)"
  "$ROOT/tools/compare-sim-builds.sh" "$ROOT/build/apps/vesko-sim/vesko-sim" \
    "$ROOT/build-clang/apps/vesko-sim/vesko-sim" 30 || exit $?
else
  echo "test.sh: clang++-14 is not installed: the g++ and clang builds' matches are not compared"
fi
if [[ -n "${CI:-}" ]]; then
  # The second pass is built by clang 14 (it compiles the sanitised tree
  # much faster than g++) with AddressSanitizer and UndefinedBehaviorSanitizer.
  # Sanitised runs draw with the null renderer
  # (Testing::KeepGlAwayUnderSanitizer): their picture tests skip by design.
  # The benchmarks were built and are not run here: the sanitised build
  # leaves them out. Line tables (-g1) are all a sanitizer report needs for
  # its file:line stacks, and they compile and link a good deal faster than
  # full -g.
  "$ROOT/tools/setup.sh" "$ROOT/build-sanitize" -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVESKO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DVESKO_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DCMAKE_C_FLAGS_DEBUG=-g1
  # The kill test starts one child per kill, each far slower sanitised: 20
  # kills there, 50 in the first pass.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$ROOT/tools/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 VESKO_TEST_REQUIRE_GL=0 VESKO_KILL_TEST_KILLS=20 \
    ctest --test-dir "$ROOT/build-sanitize" --output-on-failure -j "$JOBS" --timeout 900 || status=$?
  golden_summary "$ROOT/build-sanitize" "the sanitizer pass"
  exit "$status"
fi
