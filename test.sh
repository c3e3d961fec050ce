#!/usr/bin/env bash
# Sets up, builds and runs every test. When CI is set, the engine's, the
# rules', the network's, the core's tests and the fuzz replays run once more
# in a clang build with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the picture tests must compare their pictures: one that cannot make a
# GL context fails instead of skipping. Seeded matches of the g++ build and
# a clang build must come out byte for byte the same.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
JOBS="$(nproc)"

# Adds up the "[ GOLDEN   ]" lines each picture test prints at its end.
golden_summary() {
  # After a rerun of failed tests, the whole first run is in FirstRun.log.
  local log="$1/Testing/Temporary/LastTest.log"
  [[ -f "$1/Testing/Temporary/FirstRun.log" ]] && log="$1/Testing/Temporary/FirstRun.log"
  [[ -f "$log" ]] || return 0
  # engine_render_without_gl runs the picture tests with no GL on purpose
  # (the null renderer must carry them): its images are counted apart.
  awk -v pass="$2" '
    /^[0-9]+\/[0-9]+ Testing: / { test = $3 }
    /^\[ GOLDEN   \] [0-9]+ images? compared/ { compared += $4 }
    /^\[ GOLDEN   \] [0-9]+ images? not compared: / && test == "engine_render_without_gl" { without += $4; next }
    /^\[ GOLDEN   \] [0-9]+ images? not compared: / {
      n = $4; sub(/^[^:]*not compared: /, ""); skipped += n; why[$0] += n
    }
    END {
      printf "test.sh: %s: golden images compared: %d, not compared: %d\n", pass, compared, skipped
      for (w in why) printf "test.sh:   %d not compared: %s\n", why[w], w
      if (without) printf "test.sh:   (and %d drawn by the null renderer in the run without GL, as meant)\n", without
    }' "$log"
}

# The picture tests draw offscreen through EGL with Mesa's llvmpipe, which
# needs no display; the real-window one runs under xvfb-run.
# CI also installs clang 14 (the second compiler of the comparison below,
# and the sanitizer pass's) with its sanitizer runtimes.
# In CI the build carries line tables only (-g1), as the sanitizer pass
# does: a failure's stack still has its files and lines, and the build
# compiles a sixth faster than with full debug information. The flags take
# effect where the build folder is configured afresh, as in a fresh clone.
# CI also compiles each target's sources in groups of about eight
# (VESKO_UNITY_BUILD, cmake/VeskoTargets.cmake), which halves a clean
# build; the sanitizer pass and the clang build of vesko-sim do too.
ci_flags=()
unity_flags=()
if [[ -n "${CI:-}" ]]; then
  unity_flags=(-DVESKO_UNITY_BUILD=ON)
  ci_flags=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
            "${unity_flags[@]}")
fi
VESKO_SETUP_PACKAGES="${CI:+clang-14 libclang-rt-14-dev}" "$ROOT/tools/setup.sh" "$ROOT/build" "${ci_flags[@]}"

# Matches must come out the same whichever compiler built the program: with
# clang 14 present (CI installs it), a clang build of vesko-sim alone, without
# line tables, plays 390 seeded matches beside the g++ build's, and every
# save, log line and golden recording must be byte for byte the same. That
# build runs in the background at the lowest priority, on what the test runs
# leave of the processors; the comparison comes at the end.
clang_group=""
if command -v clang++-14 > /dev/null; then
  mkdir -p "$ROOT/build-clang"
  echo "test.sh: building vesko-sim with clang 14 in build-clang, in the background (build-clang/background.log)"
  VESKO_SETUP_TARGETS=vesko-sim setsid -w nice -n 19 "$ROOT/tools/setup.sh" "$ROOT/build-clang" \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DVESKO_BUILD_TESTS=OFF -DVESKO_BUILD_BENCH=OFF \
    "${unity_flags[@]}" \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG" \
    > "$ROOT/build-clang/background.log" 2>&1 &
  clang_group=$!
  trap '[[ -n "$clang_group" ]] && kill -- -"$clang_group" 2> /dev/null || true' EXIT
fi
compare_compilers() {
  if [[ -z "$clang_group" ]]; then
    echo "test.sh: clang++-14 is not installed: the g++ and clang builds' matches are not compared"
    return 0
  fi
  local built=0
  wait "$clang_group" || built=$?
  clang_group=""
  grep '^setup: ' "$ROOT/build-clang/background.log" | sed 's/^/test.sh: clang build: /' || true
  if ((built != 0)); then
    echo "test.sh: the clang build of vesko-sim failed:" >&2
    tail -n 30 "$ROOT/build-clang/background.log" >&2
    return "$built"
  fi
  echo "test.sh: the g++ and clang builds play the same 390 seeded matches (tools/compare-sim-builds.sh)"
  "$ROOT/tools/compare-sim-builds.sh" "$ROOT/build/apps/vesko-sim/vesko-sim" \
    "$ROOT/build-clang/apps/vesko-sim/vesko-sim" 30
}

# A test that fails is run once more on its own. The scenario tests drive
# several devices over real sockets, and a machine starved by the rest of the
# suite can make one of them miss a deadline; a fault fails both runs. A test
# that passes only the second time is named on its own line, never hidden.
# ctest starts the costliest tests first when it knows what each cost. A
# fresh build folder knows nothing, and the long windowed and scenario tests
# started last would run on alone at the end: tools/test-costs holds the
# seconds each long test took in an earlier run, seeded where ctest has no
# figures of its own (it writes its own after every run). A test missing
# there costs nothing and starts after the long ones.
seed_test_costs() {
  local dir="$1" costs="$2"
  mkdir -p "$dir/Testing/Temporary"
  [[ -f "$dir/Testing/Temporary/CTestCostData.txt" ]] || cp "$costs" "$dir/Testing/Temporary/CTestCostData.txt"
}

# run_suite and report_flaky.
source "$ROOT/tools/suite-run.sh"

status=0
seed_test_costs "$ROOT/build" "$ROOT/tools/test-costs/suite.txt"
VESKO_TEST_REQUIRE_GL="${VESKO_TEST_REQUIRE_GL:-${CI:+1}}" run_suite "$ROOT/build" 600 "the suite" || status=$?
golden_summary "$ROOT/build" "the suite"
if ((status != 0)); then
  report_flaky
  exit "$status"
fi
if [[ -n "${CI:-}" ]]; then
  # The second pass is built by clang 14 with AddressSanitizer and
  # UndefinedBehaviorSanitizer, over the code that reads what comes from
  # outside and holds the match's state: the engine's core and readers, the
  # rules, the network, the shared core, and the fuzz targets' replays
  # (test programs labelled by their names; the window, the views and the
  # front end run in the first pass only, which keeps a CI run near its
  # twenty minutes). VESKO_SANITIZE_ALL=1 sanitises every test program.
  # Sanitised runs draw with the null renderer
  # (Testing::KeepGlAwayUnderSanitizer): their picture tests skip by design.
  # Line tables (-g1) are all a sanitizer report needs for its file:line
  # stacks, and they compile and link a good deal faster than full -g.
  sanitized=(engine_tests core_tests game_tests net_tests fuzz_replays)
  labels='^(engine_tests|core_tests|game_tests|net_tests|fuzz)$'
  if [[ -n "${VESKO_SANITIZE_ALL:-}" ]]; then sanitized=(); labels=''; fi
  VESKO_SETUP_TARGETS="${sanitized[*]}" "$ROOT/tools/setup.sh" "$ROOT/build-sanitize" -DCMAKE_C_COMPILER=clang-14 \
    -DCMAKE_CXX_COMPILER=clang++-14 -DVESKO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug -DVESKO_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 "${unity_flags[@]}"
  seed_test_costs "$ROOT/build-sanitize" "$ROOT/tools/test-costs/sanitized.txt"
  # The kill test starts one child per kill, each far slower sanitised: 20
  # kills there, 50 in the first pass.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$ROOT/tools/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 VESKO_TEST_REQUIRE_GL=0 VESKO_KILL_TEST_KILLS=20 \
    run_suite "$ROOT/build-sanitize" 900 "the sanitizer pass" ${labels:+-L "$labels"} || status=$?
  golden_summary "$ROOT/build-sanitize" "the sanitizer pass"
fi
compare_compilers || status=$?
report_flaky
exit "$status"
