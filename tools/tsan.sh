#!/usr/bin/env bash
# The thread check: builds the test programs that reach our threads in
# build-tsan with ThreadSanitizer (-DVESKO_TSAN=ON) and runs, in each, the
# tests of the parts that use threads:
#
#   engine_tests  HTTP's transfer thread, the worker pool behind bundle loads
#                 and downloads, the main-thread queue and task completion from
#                 other threads, the log, the URL opener's reaper thread
#   core_tests    web requests, the logger's channels, resource and bundle loads
#   app_tests     avatar downloads, the cross-play file, the resource manager
#   net_tests     the room client (Transport and RellixClient) against the
#                 scripted server and a live room server, two-process rooms
#                 (the room probe, built with ThreadSanitizer too), online
#                 matches, the slow event handler's timer thread
#   orbix_tests   the platform client's URL opener and its timer thread
#   apps_tests    the programs as a player starts them, built with
#                 ThreadSanitizer too: the boot under SDL's offscreen driver
#                 (its bundle loads on the workers), a headless match
#
# Building the content runs the content tool's picture threads under the same
# check.
#
#   tools/tsan.sh [--jobs N] [gtest filter...]
#
#   --jobs N        compile jobs, and test programs run at once (default: the
#                   number of cores)
#   gtest filter    runs only these tests (joined with ':', given to every
#                   program) instead of the threaded ones listed here
#
# Every process stops at its first report (halt_on_error=1); reports go to
# build-tsan/tsan-logs/report.<pid> and are shown at the end, each program's
# output to build-tsan/tsan-logs/<program>.log. Suppressions (tools/tsan.supp)
# are for system libraries only: a report in our code is a fault to fix.
# Exits non-zero on a failed test, a hang or any report.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="$ROOT/build-tsan"
JOBS="$(nproc)"
filters=()
while (($#)); do
  case "$1" in
    --jobs) JOBS="$2"; shift 2 ;;
    -h|--help) awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"; exit 0 ;;
    -*) echo "tsan: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) filters+=("$1"); shift ;;
  esac
done

# program: the tests of it that reach a thread.
declare -A FILTER=(
  [orbix_tests]="UrlOpenerTest.*"
  [engine_tests]="HttpTest.*:WebBundleCacheTest.*:BundleArchiveTest.*:AssetBundleTest.*:ResourcesTest.*:TaskTest.*:\
RoutineTest.*:Waits/RoutineWaitTest.*:AsyncLockTest.*:LogTest.*:FrameLoopTest.*:ApplicationTest.ProcessOpener*"
  [core_tests]="WebRequestTest.*:MTest.*:ResourceSystemTest.*:BundleLoaderTest.*:EngixTest.*:HandlerTest.*:\
ResourceSystemSettingsTest.*:CloudSaveStorageTest.*"
  [app_tests]="AvatarPicturesTest.*:AvatarCatalogue.*:CrossPlayConfigProviderTest.*:DefaultAppServicesTest.*:\
ContentTest.*:ResourceManagerScenes.*"
  [net_tests]="SlowRellixEventHandler.*:RellixClientScripted.*:RellixClientLive.*:RellixClientTwoProcesses.*:\
RoomServerWire.*:RoomServerFixture.*:RellixControllerLive.*:NetworkHelperLive.*:RoomProcessTest.*:\
RoomProcessRedisTest.*:*OnlineMatch.*:*PlayWithFriends.*:*MasterGoes.*:HostilePeer.*"
  [apps_tests]="VeskoBootScreens.WithSdlOffscreen*:VeskoBootScreens.Sigterm*:VeskoCommandLine.HeadlessRun*:\
VeskoQuickGame.HeadlessIt*"
)
# The longest first: they run side by side.
programs=(net_tests apps_tests engine_tests app_tests core_tests orbix_tests)

elapsed() { printf '%dm%02ds' $(((SECONDS - $1) / 60)) $(((SECONDS - $1) % 60)); }
start_all=$SECONDS

"$ROOT/server/setup.sh"
if [[ ! -f "$BUILD_DIR/build.ninja" ]]; then
  launcher=()
  if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  mkdir -p "$BUILD_DIR"
  echo "tsan: configuring $BUILD_DIR"
  # -O1: ThreadSanitizer runs several times slower at -O0 and the reports
  # stay readable; line tables (-g1) are all a report's stacks need.
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DVESKO_TSAN=ON -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DVESKO_BUILD_BENCH=OFF \
        "${launcher[@]}" > "$BUILD_DIR/configure.log" 2>&1 ||
    { tail -n 30 "$BUILD_DIR/configure.log" >&2; exit 1; }
fi

SUPP="$ROOT/tools/tsan.supp"
LOGS="$BUILD_DIR/tsan-logs"
rm -rf "$LOGS"
mkdir -p "$LOGS"
# The build runs the content tool, whose picture threads are checked too: a
# report there fails the build.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$SUPP${TSAN_OPTIONS:+:$TSAN_OPTIONS}"
start=$SECONDS
echo "tsan: building ${programs[*]} and the content ($JOBS jobs)"
cmake --build "$BUILD_DIR" --parallel "$JOBS" --target "${programs[@]}" content
echo "tsan: built in $(elapsed "$start")"

# Each program in one process, its tests in a row; every process it starts
# (the room probe, children) writes its reports beside the others.
export TSAN_OPTIONS="$TSAN_OPTIONS:log_path=$LOGS/report"
export SDL_AUDIODRIVER=dummy VESKO_TEST_REQUIRE_GL=0
run_program() {
  local program="$1" filter="$2"
  local began=$SECONDS rc=0
  (cd "$LOGS" && timeout --signal=ABRT 900 "$BUILD_DIR/tests/$program" --gtest_filter="$filter" \
      > "$LOGS/$program.log" 2>&1) || rc=$?
  echo "$rc $((SECONDS - began))" > "$LOGS/$program.status"
}
start=$SECONDS
running=0
for program in "${programs[@]}"; do
  filter="${FILTER[$program]}"
  if ((${#filters[@]})); then filter="$(IFS=:; echo "${filters[*]}")"; fi
  run_program "$program" "$filter" &
  running=$((running + 1))
  if ((running >= JOBS)); then wait -n || true; running=$((running - 1)); fi
done
wait

status=0
for program in "${programs[@]}"; do
  read -r rc took < "$LOGS/$program.status"
  log="$LOGS/$program.log"
  passed="$(grep -oE '^\[  PASSED  \] [0-9]+' "$log" | grep -oE '[0-9]+$' || echo 0)"
  skipped="$(grep -oE '^\[  SKIPPED \] [0-9]+ test' "$log" | grep -oE '[0-9]+' || echo 0)"
  failed="$(grep -oE '^\[  FAILED  \] [0-9]+ test' "$log" | grep -oE '[0-9]+' || echo 0)"
  line="tsan: $program: $passed passed, $skipped skipped, $failed failed in ${took}s"
  if ((rc == 124)); then line+=" (stopped: no end within 900 s)"; fi
  if ((rc != 0)); then line+=" (exit code $rc; its output: $log)"; status=1; fi
  echo "$line"
  grep -E '^\[  SKIPPED \] [A-Za-z]' "$log" | sort -u | sed 's/^/tsan:   /' || true
  grep -E '^\[  FAILED  \] [A-Za-z]' "$log" | sort -u | sed 's/^/tsan:   /' || true
done

shopt -s nullglob
reports=("$LOGS"/report.*)
if ((${#reports[@]})); then
  status=1
  for report in "${reports[@]}"; do
    echo "tsan: a report ($report):"
    sed -n '1,60p' "$report"
  done
fi
echo "tsan: ${#reports[@]} reports; tests ran in $(elapsed "$start"), $(elapsed "$start_all") in all"
exit "$status"
