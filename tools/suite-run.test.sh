#!/usr/bin/env bash
# run_suite (tools/suite-run.sh) on a small ctest project of its own: a test
# that fails once and passes on its rerun is named as FLAKY at the end, a test
# that fails both times fails the run and is not called flaky, and a passing
# test is neither and runs once: the rerun runs only what failed.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/src"
cat > "$WORK/src/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(suite_run NONE)
enable_testing()
add_test(NAME fails_once COMMAND sh -c "test -e once || { touch once; exit 1; }")
add_test(NAME fails_always COMMAND false)
add_test(NAME passes COMMAND sh -c "echo ran >> passes.runs")
CMAKE
cmake -S "$WORK/src" -B "$WORK/build" > "$WORK/cmake.log" 2>&1 || { cat "$WORK/cmake.log"; exit 1; }

JOBS=2
source "$HERE/suite-run.sh"
status=0
run_suite "$WORK/build" 30 "the suite" > "$WORK/run.log" 2>&1 || status=$?
report_flaky > "$WORK/report.log"

fail() { echo "suite-run test: $*"; echo "--- run:"; cat "$WORK/run.log"; echo "--- report:"; cat "$WORK/report.log"; exit 1; }
((status != 0)) || fail "a test that fails twice did not fail the run"
[[ "$(tail -n 1 "$WORK/report.log")" == "test.sh:   FLAKY the suite: fails_once" ]] || fail "the flaky test is not named last"
grep -q '1 FLAKY test' "$WORK/report.log" || fail "the count of flaky tests is not reported"
! grep -q 'FLAKY.*\(fails_always\|passes\)' "$WORK/run.log" "$WORK/report.log" || fail "a test that is not flaky is named flaky"
[[ "$(wc -l < "$WORK/build/passes.runs")" -eq 1 ]] || fail "a passing test ran again in the rerun of the failed ones"
echo "suite-run test: passed"
