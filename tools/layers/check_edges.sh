#!/usr/bin/env bash
# The edge check: a library's objects depend only on headers of the library
# itself and of the libraries it links (target_link_libraries, followed
# through), as the compiler saw them: the dependency lists Ninja keeps of
# every object (ninja -t deps), so an include of any spelling counts
# ("layer/X.h", <layer/X.h>, "../../layer/X.h", through another header).
#
#   check_edges.sh <inputs file> [--report] [--strict]
#
# The inputs file (written by tools/layers/Layers.cmake) has the lines
#   source <folder>                the source tree
#   build <folder>                 the Ninja build folder
#   sources <library> <file> <dir> a file listing the library's sources
#                                  (absolute, or relative to <dir>)
#   links <library> <a;b;...>      what the library links directly
#   library <library> <prefix> ... the folder its object paths are relative to
#   known <file>                   the known violations (optional)
#   owners <file>                  headers of no source of their own that
#                                  belong elsewhere than their folder's
#                                  library: "<header> <library>" (optional)
# and may have other lines, which this check ignores.
#
# A header belongs to the library that compiles the source of its name
# (X.h to X.cpp); failing that, to the library with the most sources in its
# folder, or in the nearest folder above with any. Headers outside the
# source tree, or in the build folder, belong to no library.
#
# The known violations are lines "<source file> <library it must not reach>"
# ('#' starts a comment). Each one still found is printed as known; one no
# longer found is stale (a failure with --strict). Anything else fails.
set -euo pipefail

INPUTS="${1:?usage: check_edges.sh <inputs file> [--report] [--strict]}"
shift
REPORT=0
STRICT=0
for arg in "$@"; do
  case "$arg" in
    --report) REPORT=1 ;;
    --strict) STRICT=1 ;;
    *) echo "check_edges: unknown option $arg" >&2; exit 2 ;;
  esac
done

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

SOURCE=""
BUILD=""
KNOWN=""
OWNERS=""
: > "$WORK/sources"
: > "$WORK/links"
: > "$WORK/prefixes"
while read -r key a b c _; do
  case "$key" in
    source) SOURCE="$a" ;;
    build) BUILD="$a" ;;
    known) KNOWN="$a" ;;
    owners) OWNERS="$a" ;;
    sources)
      [[ -f "$b" ]] || { echo "check_edges: no source list for $a ($b)" >&2; exit 2; }
      awk -v lib="$a" -v dir="${c:-.}" 'NF { print lib, ($0 ~ /^\//) ? $0 : dir "/" $0 }' "$b" >> "$WORK/sources" ;;
    links) echo "$a ${b:-}" >> "$WORK/links" ;;
    library) echo "$a $b" >> "$WORK/prefixes" ;;  # name, source prefix, objects file
    *) ;;
  esac
done < "$INPUTS"
[[ -d "$SOURCE" ]] || { echo "check_edges: no source folder in $INPUTS" >&2; exit 2; }
[[ -f "$BUILD/build.ninja" ]] || { echo "check_edges: no Ninja build folder in $INPUTS" >&2; exit 2; }
SOURCE="$(cd "$SOURCE" && pwd -P)"
BUILD="$(cd "$BUILD" && pwd -P)"
: > "$WORK/known"
[[ -n "$KNOWN" && -f "$KNOWN" ]] && sed -e 's/#.*//' "$KNOWN" | awk 'NF == 2' > "$WORK/known"
: > "$WORK/owners"
[[ -n "$OWNERS" && -f "$OWNERS" ]] && sed -e 's/#.*//' "$OWNERS" | awk 'NF == 2' > "$WORK/owners"

ninja -C "$BUILD" -t deps > "$WORK/deps" 2> "$WORK/deps.err" || {
  echo "check_edges: ninja -t deps failed:" >&2; cat "$WORK/deps.err" >&2; exit 2; }

awk -v root="$SOURCE" -v build="$BUILD" '
  # A path without "." and ".." parts.
  function normal(p,    n, parts, out, i, k) {
    n = split(p, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "" || parts[i] == ".") continue
      if (parts[i] == "..") { if (k > 0) k--; continue }
      out[++k] = parts[i]
    }
    p = ""
    for (i = 1; i <= k; i++) p = p "/" out[i]
    return p == "" ? "/" : p
  }
  function dirname(p) { sub(/\/[^\/]*$/, "", p); return p }
  function stem(p) { sub(/\.[^.\/]*$/, "", p); return p }
  # The library a header of the tree belongs to; "" for none.
  function owner(rel,    d, best, n, lib) {
    if (rel in ownerCache) return ownerCache[rel]
    best = ""
    if ((stem(rel)) in byStem) best = byStem[stem(rel)]
    d = dirname(rel)
    while (best == "" && d != "") {
      n = 0
      for (lib in libs) if (((d, lib) in inDir) && inDir[d, lib] > n) { n = inDir[d, lib]; best = lib }
      if (d !~ /\//) break
      d = dirname(d)
    }
    ownerCache[rel] = best
    return best
  }
  # Whether "from" links "to", directly or through what it links.
  function reaches(from, to,    seen) { split("", seen); return walk(from, to, seen) }
  function walk(from, to, seen,    n, parts, i) {
    if (from == to) return 1
    if (from in seen) return 0
    seen[from] = 1
    n = split(linked[from], parts, ";")
    for (i = 1; i <= n; i++) if (parts[i] != "" && walk(parts[i], to, seen)) return 1
    return 0
  }
  FILENAME == ARGV[1] {  # "<library> <source path>"
    lib = $1; p = substr($0, length($1) + 2)
    if (p !~ /^\//) next
    p = normal(p)
    if (index(p, build "/") == 1 || index(p, root "/") != 1) next
    rel = substr(p, length(root) + 2)
    libs[lib] = 1
    byStem[stem(rel)] = lib
    inDir[dirname(rel), lib]++
    next
  }
  FILENAME == ARGV[2] { linked[$1] = $2; next }
  FILENAME == ARGV[3] { prefix[$1] = $2; next }
  FILENAME == ARGV[4] { ownerCache[$1] = $2; next }
  /^[^ \t]/ {  # an object: "<path>: #deps ..."
    object = $0; sub(/: #deps.*$/, "", object)
    lib = ""; source = ""
    if (match(object, /CMakeFiles\/[^\/]+\.dir\//)) {
      lib = substr(object, RSTART + 11, RLENGTH - 16)
      source = substr(object, RSTART + RLENGTH); sub(/\.o$/, "", source); sub(/^(\.\/)+/, "", source)
      source = prefix[lib] source; sub(/^(\.?\/)+/, "", source)
    }
    if (!(lib in libs) || source ~ /cmake_pch/) lib = ""
    next
  }
  lib != "" {
    p = $1
    if (p !~ /^\//) p = build "/" p
    p = normal(p)
    if (index(p, build "/") == 1 || index(p, root "/") != 1) next
    rel = substr(p, length(root) + 2)
    o = owner(rel)
    if (o == "" || o == lib || reaches(lib, o)) next
    print source, o, lib, rel
  }
' "$WORK/sources" "$WORK/links" "$WORK/prefixes" "$WORK/owners" "$WORK/deps" | sort -u > "$WORK/found"

# "<source> <reached library> <its library> <header>" against the known list.
awk '
  FILENAME == ARGV[1] { known[$1 SUBSEP $2] = 1; entry[$1 SUBSEP $2] = $0; next }
  {
    k = $1 SUBSEP $2
    printf "%s %s %s %s %s\n", (k in known) ? "known" : "FAIL", $3, $2, $1, $4
    used[k] = 1
  }
  END { for (k in entry) if (!(k in used)) printf "stale - - %s\n", entry[k] }
' "$WORK/known" "$WORK/found" > "$WORK/verdicts"

if ((REPORT)); then
  awk '{ print "  [" $1 "] " $2 " -> " $3 ": " $4 " includes " $5 }' "$WORK/verdicts" | sort
fi
fails="$(awk '$1 == "FAIL" { print $4, $3 }' "$WORK/verdicts" | sort -u | wc -l)"
known="$(awk '$1 == "known" { print $4, $3 }' "$WORK/verdicts" | sort -u | wc -l)"
stale="$(grep -c '^stale' "$WORK/verdicts" || true)"
if ((fails)); then
  echo "edges: $fails source file(s) reach a library their own does not link:"
  awk '$1 == "FAIL" { print "  " $4 " (" $2 ") -> " $3 ": " $5 }' "$WORK/verdicts" | sort
fi
if ((known)); then
  echo "edges: $known known violation(s) remain, listed in ${KNOWN#"$SOURCE"/}:"
  awk '$1 == "known" { print $4, $2, $3 }' "$WORK/verdicts" | sort -u |
    awk '{ print "  [known] " $1 " (" $2 ") -> " $3 }'
fi
if ((stale)); then
  echo "edges: $stale known violation(s) no longer found: take them off ${KNOWN#"$SOURCE"/}:"
  awk '$1 == "stale" { print "  " $4, $5 }' "$WORK/verdicts"
fi
echo "edges: $(awk '{ print $1 }' "$WORK/sources" | sort -u | wc -l) libraries checked; $fails not allowed, $known known, $stale stale"
if ((fails)) || ((STRICT && stale)); then exit 1; fi
exit 0
