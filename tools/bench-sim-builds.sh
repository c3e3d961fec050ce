#!/usr/bin/env bash
# Matches per second of two builds side by side, on one core, six seats:
# vesko-sim in every mode without and with --verify-replay, and, when both
# bench_simulation binaries are given, its three benchmarks. Old and new
# take turns, ROUNDS times, and the best round of each is reported, so that
# other work on a shared machine costs both the same. vesko-sim's rates are
# given twice: by the clock (its own summary) and by the processor time the
# matches took (perf stat's task-clock less that of a run of no matches),
# which waiting for a busy core does not inflate.
#
#   tools/bench-sim-builds.sh <old vesko-sim> <new vesko-sim> [<old bench_simulation> <new bench_simulation>]
#
# CORE (default 2) picks the core, MATCHES (default 200) the matches per
# run, ROUNDS (default 3) the turns.
set -euo pipefail
if (($# != 2 && $# != 4)); then
  echo "usage: $0 <old vesko-sim> <new vesko-sim> [<old bench_simulation> <new bench_simulation>]" >&2
  exit 2
fi
CORE="${CORE:-2}"
MATCHES="${MATCHES:-200}"
ROUNDS="${ROUNDS:-3}"

STAT="$(mktemp)"
trap 'rm -f "$STAT"' EXIT
taskclock() { # <command...>: seconds of processor time
  perf stat -x, -e task-clock -o "$STAT" "$@" >/dev/null 2>&1
  awk -F, '/task-clock/ { print $1 / 1000 }' "$STAT"
}
rate() { # <vesko-sim> <options...>: "<by the clock> <by processor time>" matches per second of one run
  local binary="$1"
  shift
  local wall cpu idle
  wall=$(taskset -c "$CORE" "$binary" "$@" --seats 6 --seed 1 | awk '/matches per second/ { print $1 }')
  cpu=$(taskclock taskset -c "$CORE" "$binary" "$@" --seats 6 --seed 1)
  idle=$(taskclock taskset -c "$CORE" "$binary" --matches 0)
  echo "$wall $(awk -v c="$cpu" -v i="$idle" -v m="$MATCHES" 'BEGIN { print (c > i ? m / (c - i) : 0) }')"
}
bench() { # <bench_simulation>: "<Classic> <Variant> <ViriCards>" matches per second
  taskset -c "$CORE" "$1" --benchmark_min_time=2 --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"BM_/ { for (i = 1; i <= NF; ++i) if (head[i] == "items_per_second") printf "%s ", $i }
             /^name,/ { for (i = 1; i <= NF; ++i) head[i] = $i }'
}
best() { # keeps the larger of two numbers
  awk -v a="${1:-0}" -v b="${2:-0}" 'BEGIN { print (a > b ? a : b) }'
}

declare -A result
for ((round = 1; round <= ROUNDS; ++round)); do
  for mode in Classic Variant ViriCards; do
    for verify in "" --verify-replay; do
      for build in old new; do
        binary="$1"
        [[ $build == new ]] && binary="$2"
        kind="${verify:-plain}"
        # shellcheck disable=SC2086
        read -r wall cpu <<<"$(rate "$binary" --matches "$MATCHES" --mode "$mode" $verify)"
        result[$build $mode $kind]=$(best "${result[$build $mode $kind]:-0}" "$wall")
        result[$build $mode $kind cpu]=$(best "${result[$build $mode $kind cpu]:-0}" "$cpu")
      done
    done
  done
  if (($# == 4)); then
    for build in old new; do
      binary="$3"
      [[ $build == new ]] && binary="$4"
      read -r classic variant viri <<<"$(bench "$binary")"
      result[$build Classic bench]=$(best "${result[$build Classic bench]:-0}" "$classic")
      result[$build Variant bench]=$(best "${result[$build Variant bench]:-0}" "$variant")
      result[$build ViriCards bench]=$(best "${result[$build ViriCards bench]:-0}" "$viri")
    done
  fi
done

printf '%-52s %10s %10s %7s\n' "six seats, core $CORE, best of $ROUNDS" before after ratio
rows=("plain" "plain cpu" "--verify-replay" "--verify-replay cpu")
(($# == 4)) && rows+=(bench)
for row in "${rows[@]}"; do
  for mode in Classic Variant ViriCards; do
    case $row in
      plain) label="vesko-sim $mode" ;;
      "plain cpu") label="vesko-sim $mode (processor time)" ;;
      bench) label="bench_simulation $mode" ;;
      *cpu) label="vesko-sim $mode ${row% cpu} (processor time)" ;;
      *) label="vesko-sim $mode $row" ;;
    esac
    awk -v l="$label" -v a="${result[old $mode $row]:-0}" -v b="${result[new $mode $row]:-0}" \
      'BEGIN { printf "%-52s %10.1f %10.1f %6.2fx\n", l, a, b, (a > 0 ? b / a : 0) }'
  done
done
