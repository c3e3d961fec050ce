#!/usr/bin/env bash
# What a frame of the match screen costs in the real program, on the
# software renderer (Mesa's llvmpipe) under Xvfb: a generated match at its
# first turn loaded in a window, measured by the program's own frame
# statistics (-frameStats) while it waits for the human seat's roll (idle)
# and, in a second run with every seat played by the computer, while a
# token walks (the lines logged between a walk's start and its end).
#
#   bench/match_screen_cpu.sh [options] [label=]vesko...
#
#   --sizes "1280x720 1920x1080"   window sizes (default: both)
#   --seconds N                    seconds measured a run (default 20)
#   --cores LIST                   taskset's processor list for the game
#                                  (default: every processor)
#   KEEP_LOGS=<folder>             keeps every run's log there
#
# Several builds side by side (e.g. today=/work/main/build/apps/vesko/vesko
# mine=build/apps/vesko/vesko) run one after the other on the same saves,
# size by size, so that the machine's load is shared alike, each on the
# content built beside it (<build>/content-build, else VESKO_CONTENT_DIR),
# with the privacy flow skipped where it knows -skipPrivacyFlow. Default:
# build/apps/vesko/vesko. Prints, per build, size and kind, the median of
# each figure over the intervals: frames a second, the main thread's CPU
# time a frame split into the game's own work and the renderer's
# submission, the process's CPU time a frame (the software renderer's
# threads included), draws and triangles a frame, the renderer's texture
# and buffer memory and the resident memory (VmRSS, and VmHWM at the end);
# then the match's loading time (the program's start to the first turn on
# the screen), the slowest frame while a token walks, and the slowest frame
# of the first reenactment's start (its first three intervals) when the run
# reached one. A build whose -frameStats line has fewer figures shows "-"
# for those.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SIZES="1280x720 1920x1080"
SECONDS_A_RUN=20
CORES=""
BUILDS=()
while (($#)); do
  case "$1" in
    --sizes) SIZES="$2"; shift 2 ;;
    --seconds) SECONDS_A_RUN="$2"; shift 2 ;;
    --cores) CORES="$2"; shift 2 ;;
    -h | --help) sed -n '2,32p' "$0"; exit 0 ;;
    *) BUILDS+=("$1"); shift ;;
  esac
done
((${#BUILDS[@]})) || BUILDS=("$ROOT/build/apps/vesko/vesko")
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

command -v xvfb-run > /dev/null || { echo "match_screen_cpu: xvfb-run is missing (Debian's xvfb)" >&2; exit 1; }
PIN=()
[[ -n "$CORES" ]] && PIN=(taskset -c "$CORES")

label_of() { [[ "$1" == *=* ]] && echo "${1%%=*}" || basename "$(dirname "$(dirname "$(dirname "$1")")")"; }
path_of() { [[ "$1" == *=* ]] && echo "${1#*=}" || echo "$1"; }

# A seeded match at its first turn, made by the first build; seat 0 is the
# player's. The walking save hands every seat to the computer.
GENERATOR="$(path_of "${BUILDS[0]}")"
GENERATOR_CONTENT="$(cd "$(dirname "$GENERATOR")/../.." && pwd)/content-build"
[[ -d "$GENERATOR_CONTENT" ]] || GENERATOR_CONTENT="${VESKO_CONTENT_DIR:-}"
VESKO_CONTENT_DIR="$GENERATOR_CONTENT" "$GENERATOR" --headless -muteEngineLog -persistentPathOverride "$WORK/save" --quick-game trigger=FirstTurn seed=5 \
  > "$WORK/generate.log" 2>&1 || { cat "$WORK/generate.log" >&2; exit 1; }
IDLE_SAVE="$WORK/save/SaveGames/generated.vz2"
WALK_SAVE="$WORK/walk.vz2"
sed 's/"m_AITakeover":false/"m_AITakeover":true/g' "$IDLE_SAVE" > "$WALK_SAVE"

# Runs a save in a window for the run's time: play VESKO SAVE SIZE LOG.
# The log gets "--- loaded <seconds>" once the match is on the screen.
play() {
  local vesko="$1" save="$2" size="$3" log="$4"
  local data
  data="$(mktemp -d "$WORK/data.XXXX")"
  mkdir -p "$data/SaveGames"
  cp "$save" "$data/SaveGames/generated.vz2"
  : > "$log"
  # A fresh data folder meets the age gate first in a build that has one.
  local skip=()
  "$vesko" --help 2>&1 | grep -q -- -skipPrivacyFlow && skip=(-skipPrivacyFlow)
  # Each build reads the content built beside it (a build copied elsewhere
  # would otherwise read the folder named when it was compiled).
  local content
  content="$(cd "$(dirname "$vesko")/../.." && pwd)/content-build"
  [[ -d "$content" ]] || content="${VESKO_CONTENT_DIR:-}"
  local started
  started="$(date +%s%N)"
  VESKO_CONTENT_DIR="$content" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy timeout -s TERM "$((SECONDS_A_RUN + 150))" \
    "${PIN[@]}" xvfb-run -a -s "-screen 0 ${size}x24" "$vesko" -persistentPathOverride "$data" -skipTitleWait "${skip[@]}" \
    -windowSize "$size" -frameStats 0.5 --quick-game load=generated >> "$log" 2>&1 &
  local pid=$!
  # The clock starts once the match is on the screen: the human's first
  # turn, or the computer's first roll.
  local waited=0
  until grep -q "SFX_PlayerTurn\|SFX_RollDice" "$log" 2> /dev/null || ((waited > 1200)); do
    sleep 0.1
    waited=$((waited + 1))
  done
  echo "--- loaded $((($(date +%s%N) - started) / 1000000))" >> "$log"
  sleep "$SECONDS_A_RUN"
  # The game alone: its X server goes once it has quit.
  pkill -TERM -f -- "^$vesko -persistentPathOverride $data" || true
  wait "$pid" || true
}

# The medians of the stats lines after the mark; with "walking", only those
# logged while a token walks.
medians() {
  local log="$1" which="$2" label="$3" size="$4"
  awk -v which="$which" -v label="$label" -v size="$size" '
    # A token placed at the load stays "moving" until its first walk ends.
    /^--- loaded/ { on = 1; loaded = $3 / 1000; moving = 0 }
    on && /set move status: [Tt]rue/ { moving = 1 }
    # A reenactment starting: its first three intervals give its slowest
    # frame (a build without that figure: the longest frame an interval
    # could have held, its time over its frames).
    on && /Preparing to play reenactment/ && !reenacted { reenacted = 1; opening = 3 }
    opening > 0 && /\[FrameStats\] [0-9]+ frames/ {
      --opening; line = $0; sub(/.*\[FrameStats\] /, "", line); gsub(/[,;:]/, " ", line); k = split(line, w, " ")
      worst = 0
      for (i = 1; i <= k; ++i) if (w[i] == "slowest") worst = w[i + 2]
      if (worst == 0 && w[1] > 0) worst = 1000 * w[4] / w[1]
      if (worst > reenactSlow) reenactSlow = worst
      ++reenactIntervals
    }
    /set move status: [Ff]alse/ { moving = 0 }
    on && /\[FrameStats\] [0-9]+ frames/ && (which == "idle" || moving) {
      line = $0; sub(/.*\[FrameStats\] /, "", line); gsub(/[,;:]/, " ", line); k = split(line, w, " ")
      for (i = 1; i <= k; ++i) {
        if (w[i + 1] == "a" && w[i + 2] == "second") fps[n] = w[i]
        if (w[i] == "thread") ms[n] = w[i + 1]
        if (w[i + 1] == "%") cpu[n] = w[i]
        if (w[i] == "game") game[n] = w[i + 1]
        if (w[i] == "renderer") rend[n] = w[i + 1]
        if (w[i + 1] == "draws") draws[n] = w[i]
        if (w[i + 1] == "triangles") tris[n] = w[i]
        if (w[i] == "slowest") { slow = w[i + 2] > slow ? w[i + 2] : slow }
        if (w[i] == "textures") tex[n] = w[i + 1]
        if (w[i] == "buffers") buf[n] = w[i + 1]
        if (w[i] == "resident") rss[n] = w[i + 1]
        if (w[i] == "peak") peak = w[i + 1]
      }
      cpf[n] = fps[n] > 0 ? 10 * cpu[n] / fps[n] : 0
      ++n
    }
    function median(a, k,   i, j, t, c, b) {
      c = 0
      for (i = 0; i < k; ++i) if (i in a) b[c++] = a[i] + 0
      for (i = 0; i < c; ++i) for (j = i + 1; j < c; ++j) if (b[j] < b[i]) { t = b[i]; b[i] = b[j]; b[j] = t }
      return c ? b[int(c / 2)] : "-"
    }
    END {
      printf "%-8s %-9s %-7s %3d | %5s fps | main %6s ms (game %5s, renderer %5s) | process %5s %% = %5.0f ms a frame | %5s draws %7s tris | tex %6s MB buf %5s MB | RSS %5s MB peak %5s | load %5.1f s | slowest %5s ms | reenactment %5s ms\n",
             label, size, which, n, median(fps, n), median(ms, n), median(game, n), median(rend, n), median(cpu, n),
             median(cpf, n), median(draws, n), median(tris, n), median(tex, n), median(buf, n), median(rss, n),
             peak == "" ? "-" : peak, loaded, slow == "" ? "-" : slow, reenactIntervals ? sprintf("%.0f", reenactSlow) : "-"
    }' "$log"
}

echo "match screen on $(glxinfo -B 2> /dev/null | grep -m1 'renderer string' | sed 's/.*: //' || echo llvmpipe)," \
  "$(nproc) processors${CORES:+ (the game on $CORES)}, load at the start $(cut -d' ' -f1-3 /proc/loadavg)"
RESULTS="$WORK/results.txt"
: > "$RESULTS"
for size in $SIZES; do
  for build in "${BUILDS[@]}"; do
    label="$(label_of "$build")"
    vesko="$(path_of "$build")"
    for kind in idle walking; do
      save="$IDLE_SAVE"
      [[ "$kind" == walking ]] && save="$WALK_SAVE"
      log="$WORK/$label-$size-$kind.log"
      play "$vesko" "$save" "$size" "$log"
      medians "$log" "$kind" "$label" "$size" | tee -a "$RESULTS"
      if [[ -n "${KEEP_LOGS:-}" ]]; then mkdir -p "$KEEP_LOGS" && cp "$log" "$KEEP_LOGS"/; fi
    done
  done
done
echo "load at the end $(cut -d' ' -f1-3 /proc/loadavg)"
