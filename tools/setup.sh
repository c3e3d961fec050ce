#!/usr/bin/env bash
# Installs the Debian packages listed in tools/packages.txt that are missing,
# then configures the build folder given as $1 (default: build) with the
# CMake arguments that follow, and builds it.
#
# Two settings from the environment serve the test command:
#   VESKO_SETUP_PACKAGES  further Debian packages to install with the listed ones
#   VESKO_SETUP_TARGETS   build only these targets (space-separated), not all
#
# Each step prints one line (the build's is a progress line); apt's, CMake's
# and Ninja's own output, the compiler's warnings among it, goes to
# <build folder>/setup.log and is shown only when the step fails.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${1:-$ROOT/build}"
shift || true
mkdir -p "$BUILD_DIR"
LOG="$BUILD_DIR/setup.log"
: > "$LOG"

# Runs a step with its output in the log; on failure shows the step's error
# lines (or, with none to be found, the end of its output), and stops.
run_logged() {
  local what="$1" from
  shift
  echo "== $what: $*" >> "$LOG"
  from=$(($(wc -l < "$LOG") + 1))
  if ! "$@" >> "$LOG" 2>&1; then
    echo "setup: $what failed (its whole output is in $LOG):" >&2
    tail -n "+$from" "$LOG" | grep -E -A3 '^(E|W): |^Err:|^dpkg: |^Errors were encountered|^CMake Error|error:' |
      tail -n 30 >&2 || tail -n "+$from" "$LOG" | tail -n 20 >&2
    exit 1
  fi
}

elapsed() { printf '%dm%02ds' $(((SECONDS - $1) / 60)) $(((SECONDS - $1) % 60)); }

listed=()
while read -r pkg _; do
  [[ -z "$pkg" || "$pkg" == \#* ]] && continue
  listed+=("$pkg")
done < "$ROOT/tools/packages.txt"
read -r -a extra <<< "${VESKO_SETUP_PACKAGES:-}"
listed+=("${extra[@]}")

missing=()
# The room server's packages install with npm; a machine whose Node came from
# elsewhere already has one, a fresh Debian gets its own.
if ! command -v npm > /dev/null; then
  missing+=(npm)
fi
for pkg in "${listed[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]})); then
  start=$SECONDS
  AS_ROOT=()
  if [[ "$(id -u)" != 0 ]]; then
    if ! command -v sudo > /dev/null; then
      echo "setup: ${#missing[@]} Debian packages are missing (${missing[*]}); run this as root or install sudo" >&2
      exit 1
    fi
    AS_ROOT=(sudo)
  fi
  # sudo drops the environment: the variable goes through env.
  APT=("${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120)
  echo "setup: ${#missing[@]} of the ${#listed[@]} listed packages are missing: ${missing[*]}"
  echo "setup: reading the package lists (apt-get update)"
  run_logged "apt-get update" "${APT[@]}" update
  before="$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | grep -c '^ii' || true)"
  echo "setup: installing them and what they need (apt-get install)"
  run_logged "apt-get install" "${APT[@]}" install -y --no-install-recommends "${missing[@]}"
  after="$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' | grep -c '^ii' || true)"
  size="$(grep -oE 'After this operation, [0-9.,]+ [kMG]B' "$LOG" | tail -n 1 | grep -oE '[0-9.,]+ [kMG]B' || true)"
  echo "setup: installed ${#missing[@]} listed packages and $((after - before - ${#missing[@]})) they depend on" \
       "(${size:-size unknown}) in $(elapsed "$start"); apt's output is in $LOG"
else
  echo "setup: all ${#listed[@]} listed Debian packages are installed"
fi

run_logged "the room server's packages" "$ROOT/server/setup.sh"

if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  start=$SECONDS
  echo "setup: configuring $BUILD_DIR (cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo${*:+ $*})"
  run_logged "cmake" cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  grep -A3 -E '^CMake (Warning|Deprecation Warning)' "$LOG" >&2 || true
  echo "setup: configured in $(elapsed "$start")"
fi
# The build's progress is one line: on a terminal it updates in place, on
# anything else a line with the percentage comes every few seconds. Ninja's
# own lines and the compiler's warnings go to the log; on failure the
# failed steps and their errors are shown.
show_progress() {
  local line done_steps total last_shown=-1 tty=0 percent=0
  [[ -t 1 ]] && tty=1
  while IFS= read -r line; do
    printf '%s\n' "$line" >> "$LOG"
    [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    ((BASH_REMATCH[1] > 0)) || continue
    done_steps=${BASH_REMATCH[1]}
    total=${BASH_REMATCH[2]}
    ((total > 0)) && percent=$((done_steps * 100 / total))
    if ((tty)); then
      printf '\rsetup: building: %d of %d steps (%d%%)' "$done_steps" "$total" "$percent"
    elif ((SECONDS - last_shown >= 5 || done_steps == total)) && ((last_shown != SECONDS)); then
      echo "setup: building: $done_steps of $total steps ($percent%)"
      last_shown=$SECONDS
    fi
  done
  ((tty)) && printf '\n'
  return 0
}

start=$SECONDS
read -r -a targets <<< "${VESKO_SETUP_TARGETS:-}"
echo "setup: building ${targets[*]:-everything} in $BUILD_DIR ($(nproc) jobs; Ninja's output is in $LOG)"
echo "== build: ${targets[*]:-everything}" >> "$LOG"
from=$(($(wc -l < "$LOG") + 1))
set +e
cmake --build "$BUILD_DIR" --parallel "$(nproc)" ${targets[@]:+--target "${targets[@]}"} 2>&1 | show_progress
built=${PIPESTATUS[0]}
set -e
if ((built != 0)); then
  echo "setup: the build failed (its whole output is in $LOG):" >&2
  tail -n "+$from" "$LOG" | grep -E -A12 '^FAILED: |error:|^ninja: error' | tail -n 60 >&2 ||
    tail -n "+$from" "$LOG" | tail -n 30 >&2
  exit 1
fi
warnings="$(tail -n "+$from" "$LOG" | grep -c 'warning:' || true)"
note=""
((warnings > 0)) && note=", $warnings compiler warning line(s) in $LOG"
echo "setup: built in $(elapsed "$start")$note"
