#!/usr/bin/env bash
# The long fuzzing run: builds the libFuzzer programs of tests/fuzz with
# clang 14 in build-fuzz and runs every target (or the ones named) in
# parallel over the cores, each for a number of executions or seconds.
#
#   tools/fuzz.sh [--runs N | --seconds T] [--jobs J] [target[:W]...]
#
#   --runs N      executions per target (default 1000000)
#   --seconds T   seconds per target instead
#   --jobs J      targets run at once (default: the number of cores; a
#                 target of W processes counts once)
#   --list        prints the targets and stops
#   target:W      spreads that target over W processes (libFuzzer's -jobs and
#                 -workers, sharing one corpus), each doing its share of the
#                 executions; for the slow targets
#
# Run it beside other work at low priority on chosen cores, e.g.
# nice -n 19 taskset -c 8-14 tools/fuzz.sh match_message:3 ...
# clang-14, libclang-rt-14-dev and llvm-14 are installed when missing (as
# tools/setup.sh installs packages; they are not in tools/packages.txt, since
# only this run needs them). New inputs go to build-fuzz/fuzz-runs/<target>/
# corpus, never to the checked-in corpus. A crash, sanitizer report, leak or
# hang is minimised into tests/fuzz/regressions/<target>/, where the test
# command's replay keeps it; its whole report stays in the run's log. The last
# lines give the executions, their rate and the time of every target and
# what it found.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build-fuzz"
RUNS=1000000
SECONDS_PER_TARGET=""
JOBS="$(nproc)"
LIST=0
targets=()
while (($#)); do
  case "$1" in
    --runs) RUNS="$2"; shift 2 ;;
    --seconds) SECONDS_PER_TARGET="$2"; shift 2 ;;
    --jobs) JOBS="$2"; shift 2 ;;
    --list) LIST=1; shift ;;
    -h|--help) sed -n '2,25p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

mapfile -t all < <(grep -hoE '^vesko_fuzz_target\([a-z0-9_]+' "$ROOT"/tests/fuzz/CMakeLists.txt | sed 's/.*(//')
if ((LIST)); then printf '%s\n' "${all[@]}"; exit 0; fi
if ((${#targets[@]} == 0)); then targets=("${all[@]}"); fi
# "name:W" asks for W processes; the names alone are what gets built.
names=()
for t in "${targets[@]}"; do
  name="${t%%:*}"
  workers="${t#"$name"}"
  workers="${workers#:}"
  if [[ ! " ${all[*]} " == *" $name "* ]]; then
    echo "fuzz: no target $name (targets: ${all[*]})" >&2
    exit 2
  fi
  if [[ -n "$workers" && ! "$workers" =~ ^[1-9][0-9]*$ ]]; then
    echo "fuzz: $t: the processes after ':' must be a number" >&2
    exit 2
  fi
  names+=("$name")
done

missing=()
for pkg in clang-14 libclang-rt-14-dev llvm-14; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then missing+=("$pkg"); fi
done
if ((${#missing[@]})); then
  AS_ROOT=()
  if [[ "$(id -u)" != 0 ]]; then
    command -v sudo > /dev/null || { echo "fuzz: ${missing[*]} missing; run as root or install sudo" >&2; exit 1; }
    AS_ROOT=(sudo)
  fi
  APT=("${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
  echo "fuzz: installing ${missing[*]}"
  "${APT[@]}" update > /dev/null
  "${APT[@]}" install -y --no-install-recommends "${missing[@]}" > /dev/null
fi

if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  launcher=()
  if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  echo "fuzz: configuring $BUILD_DIR with clang 14"
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
        -DCMAKE_CXX_COMPILER=clang++-14 -DVESKO_FUZZ=ON -DVESKO_BUILD_BENCH=OFF "${launcher[@]}" > "$BUILD_DIR.configure.log" 2>&1 ||
    { tail -n 30 "$BUILD_DIR.configure.log" >&2; exit 1; }
fi
echo "fuzz: building ${names[*]/#/fuzz_}"
cmake --build "$BUILD_DIR" --parallel "$JOBS" --target "${names[@]/#/fuzz_}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export LSAN_OPTIONS="suppressions=$ROOT/tools/lsan.supp"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export SDL_AUDIODRIVER=dummy
# The targets' files (prefs, saves, the autosave) are written with fsync;
# in memory that costs nothing, on a disk it caps a target at tens of runs a second.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
# A hang is an input running 30 s: the slowest real ones take well under a
# second, also under the sanitizers at low priority beside other work.
# One target: fuzzes until its limit or its first fault (in each of its
# processes), then minimises what it found into the regressions folder.
# Prints "<target> <executions> <seconds> <found>".
run_target() {
  local t="${1%%:*}" workers=1
  [[ "$1" == *:* ]] && workers="${1#*:}"
  local work="$BUILD_DIR/fuzz-runs/$t"
  local seeds="$ROOT/tests/fuzz/corpus/$t" regressions="$ROOT/tests/fuzz/regressions/$t"
  rm -rf "$work/artifacts" "$work"/log "$work"/fuzz-*.log
  mkdir -p "$work/corpus" "$work/artifacts"
  local extra=() limit
  [[ -d "$regressions" ]] && extra+=("$regressions")
  if [[ -n "$SECONDS_PER_TARGET" ]]; then
    limit=(-max_total_time="$SECONDS_PER_TARGET")
  else
    limit=(-runs="$(((RUNS + workers - 1) / workers))")
  fi
  local started=$SECONDS
  if ((workers > 1)); then
    # Each job logs to fuzz-<n>.log in the folder it starts in.
    (cd "$work" && "$BUILD_DIR/tests/fuzz/fuzz_$t" -jobs="$workers" -workers="$workers" "${limit[@]}" -timeout=30 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" \
      "${extra[@]}" > "$work/log" 2>&1) || true
  else
    "$BUILD_DIR/tests/fuzz/fuzz_$t" "${limit[@]}" -timeout=30 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" "${extra[@]}" \
      > "$work/log" 2>&1 || true
  fi
  local seconds=$((SECONDS - started))
  local execs found=0
  # With several processes the main log repeats each job's log when it ends:
  # the jobs' own logs are counted.
  local logs=("$work/log")
  ((workers > 1)) && logs=("$work"/fuzz-*.log)
  execs="$(cat "${logs[@]}" 2> /dev/null |
    grep -oE 'stat::number_of_executed_units: *[0-9]+' | grep -oE '[0-9]+$' | awk '{n += $1} END {print n + 0}')"
  for artifact in "$work"/artifacts/{crash,leak,timeout,oom}-*; do
    [[ -f "$artifact" ]] || continue
    found=$((found + 1))
    mkdir -p "$regressions"
    local name kind
    kind="$(basename "$artifact" | cut -d- -f1)"
    name="$kind-$(sha1sum "$artifact" | cut -c1-16)"
    # A crash is minimised; a leak, a hang or an out-of-memory input is kept
    # as it is (minimising those takes longer than it is worth).
    if [[ "$kind" == crash ]]; then
      "$BUILD_DIR/tests/fuzz/fuzz_$t" -minimize_crash=1 -runs=20000 -exact_artifact_path="$regressions/$name" \
        "$artifact" > "$work/minimise.log" 2>&1 || true
    fi
    [[ -f "$regressions/$name" ]] || cp "$artifact" "$regressions/$name"
  done
  echo "$t ${execs:-0} $seconds $found"
}
export -f run_target
export BUILD_DIR ROOT RUNS SECONDS_PER_TARGET

each="$RUNS executions"
[[ -n "$SECONDS_PER_TARGET" ]] && each="$SECONDS_PER_TARGET seconds"
echo "fuzz: running ${#targets[@]} targets, $JOBS at a time, $each each"
# The widest targets (the slow ones) start first.
results="$(printf '%s\n' "${targets[@]}" | awk -F: '{print ($2 ? $2 : 1), $0}' | sort -rn | cut -d' ' -f2 |
  xargs -P "$JOBS" -I{} bash -c 'run_target "$@"' _ {})"
status=0
printf '%-20s %12s %8s %8s  %s\n' target executions exec/s seconds found
while read -r t execs seconds found; do
  rate=$((execs / (seconds > 0 ? seconds : 1)))
  printf '%-20s %12s %8s %8s  %s\n' "$t" "$execs" "$rate" "$seconds" \
    "$([[ $found == 0 ]] && echo none || echo "$found in tests/fuzz/regressions/$t (log: $BUILD_DIR/fuzz-runs/$t/)")"
  [[ $found == 0 ]] || status=1
done <<< "$(sort <<< "$results")"
exit $status
