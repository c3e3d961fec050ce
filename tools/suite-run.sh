# Sourced by test.sh: runs a build folder's suite with ctest, reruns what
# failed once on its own, and keeps the name of every test that passed only
# on its rerun. Needs JOBS (ctest's parallel jobs).

# Every test that failed once and passed on its rerun, as "<pass>: <name>",
# named again at the very end of the run (report_flaky), whatever failed.
FLAKY=()
failed_tests() { sed 's/^[0-9]*://' "$1/Testing/Temporary/LastTestsFailed.log" 2>/dev/null || true; }

# run_suite <build folder> <timeout> <pass name> [ctest options, such as -L]
run_suite() {
  local dir="$1" timeout="$2" pass="$3" failed name rerun=0
  shift 3
  rm -f "$dir/Testing/Temporary/FirstRun.log"
  if ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout "$timeout" "$@"; then return 0; fi
  mapfile -t failed < <(failed_tests "$dir")
  echo "test.sh: running the failed tests once more, alone: ${failed[*]}"
  cp "$dir/Testing/Temporary/LastTest.log" "$dir/Testing/Temporary/FirstRun.log" 2>/dev/null || true
  # --rerun-failed reads the list the first run wrote (without it, ctest
  # would run the whole suite again, one test at a time).
  ctest --test-dir "$dir" --output-on-failure --rerun-failed --timeout "$timeout" "$@" || rerun=$?
  # A rerun with failures rewrites the list with its own; one without leaves
  # it as it was, and it is read only after a failed rerun.
  local -A again=()
  if ((rerun != 0)); then
    while IFS= read -r name; do again[$name]=1; done < <(failed_tests "$dir")
  fi
  for name in "${failed[@]}"; do
    if [[ -z "${again[$name]:-}" ]] && ((rerun == 0 || ${#again[@]} > 0)); then
      FLAKY+=("$pass: $name")
      echo "test.sh: FLAKY (failed once, passed alone): $name"
    fi
  done
  return "$rerun"
}

report_flaky() {
  ((${#FLAKY[@]})) || return 0
  echo "test.sh: ${#FLAKY[@]} FLAKY test(s) failed once and passed only on their rerun (a fault to find, not to rerun):"
  local entry
  for entry in "${FLAKY[@]}"; do echo "test.sh:   FLAKY $entry"; done
}
