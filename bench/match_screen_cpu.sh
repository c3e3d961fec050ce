#!/usr/bin/env bash
# What a frame of the match screen costs in the real program, on the
# software renderer (Mesa's llvmpipe) under Xvfb: a generated match at its
# first turn loaded in a window, measured by the program's own frame
# statistics (-frameStats) while it waits for the human seat's roll (idle)
# and, in a second run with every seat played by the computer, while a
# token walks (the lines logged between a walk's start and its end).
#
#   bench/match_screen_cpu.sh [vesko] [WxH] [seconds]
#
# defaults: build/apps/vesko/vesko, 1920x1080, 20 seconds a run. Prints the
# median of each figure over the intervals of each kind.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
VESKO="${1:-$ROOT/build/apps/vesko/vesko}"
SIZE="${2:-1920x1080}"
SECONDS_A_RUN="${3:-20}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

command -v xvfb-run > /dev/null || { echo "match_screen_cpu: xvfb-run is missing (Debian's xvfb)" >&2; exit 1; }

# A seeded match at its first turn; seat 0 is the player's.
"$VESKO" --headless -muteEngineLog -persistentPathOverride "$WORK/idle" --quick-game trigger=FirstTurn seed=5 \
  > "$WORK/generate.log" 2>&1 || { cat "$WORK/generate.log" >&2; exit 1; }
mkdir -p "$WORK/walk/SaveGames"
sed 's/"m_AITakeover":false/"m_AITakeover":true/g' "$WORK/idle/SaveGames/generated.vz2" \
  > "$WORK/walk/SaveGames/generated.vz2"

# Runs the loaded save in a window for the run's time; the log is $2.
play() {
  local data="$1" log="$2"
  # Appended, so that the measuring mark lands between the program's lines.
  : > "$log"
  LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy timeout -s TERM "$((SECONDS_A_RUN + 30))" \
    xvfb-run -a -s "-screen 0 ${SIZE}x24" "$VESKO" -persistentPathOverride "$data" -skipTitleWait \
    -windowSize "$SIZE" -frameStats 0.5 --quick-game load=generated >> "$log" 2>&1 &
  local pid=$!
  # The clock starts once the first turn is on the screen.
  local waited=0
  until grep -q "SFX_PlayerTurn" "$log" 2> /dev/null || ((waited > 600)); do sleep 0.1; waited=$((waited + 1)); done
  echo "--- measuring" >> "$log"
  sleep "$SECONDS_A_RUN"
  pkill -TERM -f -- "-persistentPathOverride $data" || true
  wait "$pid" || true
}

# The medians of the stats lines after the measuring mark; with "walking",
# only those logged while a token walks.
medians() {
  local log="$1" which="$2"
  awk -v which="$which" '
    /^--- measuring/ { on = 1 }
    /set move status: [Tt]rue/ { moving = 1 }
    /set move status: [Ff]alse/ { moving = 0 }
    on && /\[FrameStats\]/ && (which == "idle" || moving) {
      for (i = 1; i <= NF; ++i) {
        if ($(i + 1) == "a" && $(i + 2) == "second,") fps[n] = $i
        if ($i == "thread") ms[n] = $(i + 1)
        if ($(i + 1) == "%") cpu[n] = $i
      }
      ++n
    }
    function median(a, k,   i, j, t) {
      for (i = 0; i < k; ++i) for (j = i + 1; j < k; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return k ? a[int(k / 2)] : "none"
    }
    END {
      printf "%-8s %3d intervals: %s frames a second, main thread %s ms a frame, process %s %% CPU\n",
             which, n, median(fps, n), median(ms, n), median(cpu, n)
    }' "$log"
}

play "$WORK/idle" "$WORK/idle.log"
play "$WORK/walk" "$WORK/walk.log"
echo "match screen at $SIZE on $(glxinfo -B 2> /dev/null | grep -m1 'renderer string' | sed 's/.*: //' || echo llvmpipe)," \
  "$(nproc) processors, load $(cut -d' ' -f1-3 /proc/loadavg)"
medians "$WORK/idle.log" idle
medians "$WORK/walk.log" walking
if [[ -n "${KEEP_LOGS:-}" ]]; then cp "$WORK"/*.log "$KEEP_LOGS"/; fi
