#!/usr/bin/env bash
# check_edges.sh on a small project of its own: a lower library "low" and a
# higher one "high" that links it. Three sources of low reach high's header,
# each by another spelling ("high/High.h", <high/High.h>, "../high/High.h");
# a fourth reaches it through a header of low. Each must fail the check,
# while high's use of low and low's use of itself pass; a listed violation
# is printed as known and a listed one not found is stale.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
P="$WORK/project"
mkdir -p "$P/low" "$P/high"
cat > "$P/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(edges CXX)
add_library(low STATIC low/Low.cpp low/Quoted.cpp low/Angled.cpp low/Relative.cpp low/Through.cpp)
target_include_directories(low PUBLIC ${PROJECT_SOURCE_DIR})
add_library(high STATIC high/High.cpp)
target_link_libraries(high PUBLIC low)
file(GENERATE OUTPUT layers/low.sources CONTENT "$<JOIN:$<TARGET_PROPERTY:low,SOURCES>,\n>\n")
file(GENERATE OUTPUT layers/high.sources CONTENT "$<JOIN:$<TARGET_PROPERTY:high,SOURCES>,\n>\n")
file(GENERATE OUTPUT layers/inputs.txt CONTENT "source ${PROJECT_SOURCE_DIR}
build ${CMAKE_BINARY_DIR}
known ${PROJECT_SOURCE_DIR}/known.txt
library low ./ -
library high ./ -
sources low ${CMAKE_BINARY_DIR}/layers/low.sources ${PROJECT_SOURCE_DIR}
sources high ${CMAKE_BINARY_DIR}/layers/high.sources ${PROJECT_SOURCE_DIR}
links low $<JOIN:$<TARGET_PROPERTY:low,LINK_LIBRARIES>,;>
links high $<JOIN:$<TARGET_PROPERTY:high,LINK_LIBRARIES>,;>
")
CMAKE
echo 'inline int low() { return 1; }' > "$P/low/Low.h"
echo '#include "low/Low.h"
int lowValue() { return low(); }' > "$P/low/Low.cpp"
echo 'inline int high() { return 2; }' > "$P/high/High.h"
echo '#include "high/High.h"
#include "low/Low.h"
int highValue() { return high() + low(); }' > "$P/high/High.cpp"
echo '#include "high/High.h"
int quoted() { return high(); }' > "$P/low/Quoted.cpp"
echo '#include <high/High.h>
int angled() { return high(); }' > "$P/low/Angled.cpp"
echo '#include "../high/High.h"
int relative() { return high(); }' > "$P/low/Relative.cpp"
echo '#include "../high/High.h"
inline int wrapped() { return high(); }' > "$P/low/Wrap.h"
echo '#include "low/Wrap.h"
int through() { return wrapped(); }' > "$P/low/Through.cpp"
echo 'low/Quoted.cpp high  # listed: printed as known
low/Gone.cpp high    # listed but not found: stale' > "$P/known.txt"

cmake -S "$P" -B "$WORK/build" -G Ninja > "$WORK/build.log" 2>&1 && ninja -C "$WORK/build" >> "$WORK/build.log" 2>&1 ||
  { cat "$WORK/build.log"; exit 1; }

status=0
"$HERE/check_edges.sh" "$WORK/build/layers/inputs.txt" --strict > "$WORK/out" 2>&1 || status=$?
fail() { echo "edge check test: $*"; cat "$WORK/out"; exit 1; }
((status == 1)) || fail "the check passed (or broke: $status) with uses of a higher library"
for spelling in Angled Relative Through; do
  grep -qE "^  low/$spelling\.cpp \(low\) -> high: high/High\.h$" "$WORK/out" || fail "low/$spelling.cpp is not caught"
done
grep -qE '^  \[known\] low/Quoted\.cpp \(low\) -> high$' "$WORK/out" || fail "the listed violation is not printed as known"
grep -qE '^  low/Gone\.cpp high$' "$WORK/out" || fail "the stale entry is not reported"
! grep -qE 'High\.cpp|Low\.cpp' "$WORK/out" || fail "an allowed use is reported"
grep -q 'edges: 2 libraries checked; 3 not allowed, 1 known, 1 stale' "$WORK/out" || fail "the summary is wrong"

# With the listed one gone from the known list it fails as the others do.
echo 'low/Gone.cpp high' > "$P/known.txt"
"$HERE/check_edges.sh" "$WORK/build/layers/inputs.txt" > "$WORK/out" 2>&1 || true
grep -qE '^  low/Quoted\.cpp \(low\) -> high: high/High\.h$' "$WORK/out" || fail "low/Quoted.cpp is not caught"
echo "edge check test: passed"
