#!/usr/bin/env bash
# Plays the same headless matches with two builds of vesko-sim and fails
# unless every saved match and every turn-log line is byte for byte the same.
# A change meant to leave behaviour alone (speed work, refactors) runs this
# against the build before it:
#
#   tools/compare-sim-builds.sh <old vesko-sim> <new vesko-sim> [matches per run]
#
# Each difficulty plays every mode over 3 to 6 seats; the default of 90
# matches per run gives 4 x 3 x 90 = 1,080 matches per build. Then one more
# run of every mode replays each match from its actions (--verify-replay),
# both builds record the golden corpus, which must equal the one checked
# into tests/golden, and the new build replays that to its hashes.
set -euo pipefail
if (($# < 2)); then
  echo "usage: $0 <old vesko-sim> <new vesko-sim> [matches per run (90)]" >&2
  exit 2
fi
OLD="$(realpath "$1")"
NEW="$(realpath "$2")"
MATCHES="${3:-90}"
CORPUS="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/golden/corpus"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/compare-sim.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT

run() { # <binary> <out folder> <name> <vesko-sim options...>
  local binary="$1" out="$2/$3"
  shift 3
  mkdir -p "$out/saves"
  # The summary's rate line is the only one that depends on the clock. The
  # exit status is compared too: a build that fails the same way as the
  # other must not pass for an identical one.
  set +e
  "$binary" "$@" --seed 1 --log --save-dir "$out/saves" >"$out/raw.txt" 2>&1
  echo $? >"$out/status"
  set -e
  grep -v 'matches per second' "$out/raw.txt" >"$out/log.txt" || true
}

status=0
compare() { # <name>
  local old="$WORK/old/$1" new="$WORK/new/$1"
  if ! cmp -s "$old/status" "$new/status"; then
    echo "DIFFERENT exit status: $1: $(cat "$old/status") before, $(cat "$new/status") after"
    status=1
  fi
  if ! cmp -s "$old/log.txt" "$new/log.txt"; then
    echo "DIFFERENT log: $1"
    diff "$old/log.txt" "$new/log.txt" | head -20 || true
    status=1
  fi
  if ! diff -rq "$old/saves" "$new/saves"; then
    echo "DIFFERENT saves: $1"
    status=1
  fi
  local saves lines
  saves=$(find "$new/saves" -type f | wc -l)
  lines=$(wc -l <"$new/log.txt")
  if ((saves == 0)) || ! grep -q '^summary: ' "$new/log.txt"; then
    echo "NOTHING PLAYED: $1 (exit status $(cat "$new/status")):"
    tail -5 "$new/raw.txt"
    status=1
  fi
  echo "$1: $saves saves, $lines log lines compared (exit status $(cat "$new/status"))"
}

both() { # <name> <vesko-sim options...>
  run "$OLD" "$WORK/old" "$@" &
  run "$NEW" "$WORK/new" "$@" &
  wait
  compare "$1"
}

for difficulty in Easy Normal Hard HardVsEasy; do
  for mode in Classic Variant ViriCards; do
    both "$difficulty-$mode" --matches "$MATCHES" --seats 3-6 --mode "$mode" --difficulty "$difficulty"
  done
done
both "verify-replay" --matches "$MATCHES" --seats 3-6 --mode all --difficulty HardVsEasy --verify-replay

# Recording the corpus writes each match's final state and its hash: with
# the corpus's seed both builds must write the files checked in, and the new
# build must replay those to their recorded hashes.
"$OLD" --record-golden "$WORK/old/golden" --seed 7 >/dev/null &
"$NEW" --record-golden "$WORK/new/golden" --seed 7 >/dev/null &
wait
for build in old new; do
  if ! diff -rq "$CORPUS" "$WORK/$build/golden"; then
    echo "DIFFERENT golden recording by the $build build"
    status=1
  fi
done
if ! "$NEW" --check-golden "$CORPUS" >"$WORK/check-golden.txt" 2>&1; then
  echo "the new build does not replay the corpus in $CORPUS:"
  cat "$WORK/check-golden.txt"
  status=1
else
  echo "golden corpus: recorded alike, $(grep -c ': ok$' "$WORK/check-golden.txt") matches replay to their hashes"
fi

if ((status == 0)); then echo "identical"; else echo "the builds differ"; fi
exit $status
