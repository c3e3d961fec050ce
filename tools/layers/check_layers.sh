#!/usr/bin/env bash
# The layer check: the libraries link only downwards (README.md, "Layout").
#
#   check_layers.sh <inputs file> [--report] [--strict]
#
# The inputs file is written by tools/layers/Layers.cmake into the build
# folder; ctest runs the check as "layering". It looks at
#   - the #include lines of the rules (src/game): none of a higher layer
#     (app, net, views, ui, frontend, progression, presentation, orbix,
#     diagnostics) nor of the engine's media, navigation or web parts;
#   - the symbols the rules' objects leave undefined: none defined by a
#     higher library or by engine_media, engine_navigation or engine_web;
#   - the direct dependencies (readelf -d, NEEDED) of the headless programs
#     (vesko-sim, game_tests, content_tool): no SDL2, OpenGL, FreeType,
#     HarfBuzz, libcurl, libarchive, tinygltf, Recast, Detour or Bullet
#     (content_tool alone writes the generated models as glTF: tinygltf);
#   - and, with no exceptions at all, the includes of src/core, of the
#     engine's lower library and of the content tool.
# Each upward use belongs to a group by what it reaches: shell
# (app/AppController, GameController, tasks), platform (app/Platform),
# app_services (the rest of app/, and diagnostics/), progression, net, ui,
# frontend, views, presentation, orbix, and engine_media (the engine's
# media, navigation, physics and web parts, and src/core/web). The rules use none of
# them: any use fails the check. While the layers were being separated, the
# uses left were listed in tools/layers/allow/*.txt (a line "<group> <file>"
# per file and group, "needed <program> <library>" per dependency); the
# lists are gone with the last use, and the check reads none when the folder
# is absent. An entry no longer needed is reported as stale (a failure with
# --strict, as ctest runs it).
#
# --report prints every upward use found, allowed or not, by group and file.
#
# Then tools/layers/check_edges.sh holds every library to the edges it
# declares (what it links), from the dependency lists the compiler wrote for
# each object, whatever the spelling of the include.
set -euo pipefail

INPUTS="${1:?usage: check_layers.sh <inputs file> [--report] [--strict]}"
shift
REPORT=0
STRICT=0
for arg in "$@"; do
  case "$arg" in
    --report) REPORT=1 ;;
    --strict) STRICT=1 ;;
    *) echo "check_layers: unknown option $arg" >&2; exit 2 ;;
  esac
done

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ALLOW_DIR="$HERE/allow"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

SOURCE=""
STDCXX=""
declare -a LIBRARIES=() BINARIES=()
while read -r key a b c; do
  case "$key" in
    source) SOURCE="$a" ;;
    stdcxx) STDCXX="$a" ;;
    library) LIBRARIES+=("$a $b $c") ;;  # name, source prefix, objects file
    binary) BINARIES+=("$a $b") ;;       # name, path
    build|known|owners|sources|links) ;; # for the edge check
    ''|\#*) ;;
    *) echo "check_layers: unknown line in $INPUTS: $key" >&2; exit 2 ;;
  esac
done < "$INPUTS"
[[ -d "$SOURCE" ]] || { echo "check_layers: no source folder in $INPUTS" >&2; exit 2; }

# The group of a path of the tree (src/... or engine/...); empty for a path
# the rules may use.
GROUP_AWK='
function group_of(p) {
  if (p ~ /^src\/presentation\//) return "presentation"
  if (p ~ /^src\/views\//) return "views"
  if (p ~ /^src\/ui\//) return "ui"
  if (p ~ /^src\/frontend\//) return "frontend"
  if (p ~ /^src\/progression\//) return "progression"
  if (p ~ /^src\/net\//) return "net"
  if (p ~ /^src\/orbix\//) return "orbix"
  if (p ~ /^src\/diagnostics\//) return "app_services"
  if (p ~ /^src\/app\/Platform\./) return "platform"
  if (p ~ /^src\/app\/(AppController|GameController)\./ || p ~ /^src\/app\/tasks\//) return "shell"
  if (p ~ /^src\/app\//) return "app_services"
  if (p ~ /^engine\/(input|platform|render|ui|navigation|physics|net)\// || p ~ /^src\/core\/web\//) return "engine_media"
  return ""
}
# An include path as a path of the tree.
function tree_path(inc) { return (inc ~ /^engine\//) ? inc : "src/" inc }
'

# --- the allowlists, read as "<list> file <group> <path>" and "<list> needed <binary> <lib>"
LAYER_GROUPS=" shell platform app_services progression net ui frontend views presentation orbix engine_media "
: > "$WORK/allow"
for list in "$ALLOW_DIR"/*.txt; do
  [[ -e "$list" ]] || continue
  name="$(basename "$list" .txt)"
  while read -r first second third extra; do
    [[ -z "$first" ]] && continue
    if [[ "$first" == needed && -n "$third" && -z "$extra" ]]; then
      echo "$name needed $second $third" >> "$WORK/allow"
    elif [[ "$LAYER_GROUPS" == *" $first "* && -n "$second" && -z "$third" ]]; then
      echo "$name file $first $second" >> "$WORK/allow"
    else
      echo "check_layers: $list: not an entry: $first $second $third $extra" >&2
      exit 2
    fi
  done < <(sed -e 's/#.*//' "$list")
done

# --- uses found: "<group> include <file> <what>", "<group> symbol <file> <symbol>",
# "<group> needed <binary> <lib>"; "none ..." for uses no list may allow.
: > "$WORK/uses"

# Includes of the rules.
(cd "$SOURCE" && grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' src/game --include='*.h' --include='*.cpp' || true) |
  sed -E 's/^([^:]+):[0-9]+:.*"([^"]+)"$/\1 \2/' |
  awk "$GROUP_AWK"' { g = group_of(tree_path($2)); if (g != "") print g, "include", $1, $2 }' >> "$WORK/uses"

# Includes that no list may allow: src/core (its web part may use the
# engine's web library), the engine's lower library, the content tool.
check_includes() {  # <folder> <pattern of what it must not include>
  (cd "$SOURCE" && grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$1" --include='*.h' --include='*.cpp' || true) |
    sed -E 's/^([^:]+):[0-9]+:.*"([^"]+)"$/\1 \2/' |
    awk -v bad="$2" '$2 ~ bad { print "none", "include", $1, $2 }' >> "$WORK/uses"
}
upper_layers='^(game|app|net|views|ui|frontend|progression|presentation|orbix|diagnostics)/'
engine_upper='^engine/(input|platform|render|ui|navigation|physics|net)/'
engine_upper_but_web='^engine/(input|platform|render|ui|navigation|physics)/'
for folder in "$SOURCE"/src/core/*/; do
  folder="src/core/$(basename "$folder")"
  if [[ "$folder" == src/core/web ]]; then
    check_includes "$folder" "$upper_layers|$engine_upper_but_web"
  else
    check_includes "$folder" "$upper_layers|$engine_upper"
  fi
done
for folder in core json async time math codec runtime scene assets localization geometry; do
  [[ -d "$SOURCE/engine/$folder" ]] && check_includes "engine/$folder" "$upper_layers|^core/|$engine_upper"
done
check_includes engine/navigation "$upper_layers|^core/|^engine/(input|platform|render|ui|physics|net)/"
check_includes engine/net "$upper_layers|^core/|^engine/(input|platform|render|ui|navigation|physics)/"
# The physics back-end stands on the model library (meshes and rays, which
# live under engine/render/) and on nothing else above the core.
(cd "$SOURCE" && grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' engine/physics --include='*.h' --include='*.cpp' || true) |
  sed -E 's/^([^:]+):[0-9]+:.*"([^"]+)"$/\1 \2/' |
  awk -v bad="$upper_layers|^core/|^engine/(input|platform|render|ui|navigation|net|audio|animation|timeline|cameras|particles|tween)/" \
    '$2 ~ bad && $2 !~ /^engine\/render\/(Mesh|Ray|Bounds)\.h$/ { print "none", "include", $1, $2 }' >> "$WORK/uses"
# The content tool may use the model library (meshes, their generators and
# glTF, under engine/render/) and nothing else of the engine above its core,
# and the case-file rules' registry (progression stands on the rules only).
(cd "$SOURCE" && grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' content/tools --include='*.h' --include='*.cpp' || true) |
  sed -E 's/^([^:]+):[0-9]+:.*"([^"]+)"$/\1 \2/' |
  awk -v bad='^(app|net|views|ui|frontend|presentation|orbix|diagnostics)/|^engine/(input|platform|render|ui|navigation|physics|net)/' \
    '$2 ~ bad && $2 !~ /^engine\/render\/((Mesh|Ray|Bounds)|geometry\/(Gltf(Loader|Writer|Model)|BoardMesh|MeshBuilder|Primitives|Lathe|BoxGrid|Dice))\.h$/ { print "none", "include", $1, $2 }' >> "$WORK/uses"

# Symbols: what the rules' objects leave undefined, against what the higher
# libraries define. A symbol the rules, the core, the lower engine or the
# C++ library define themselves is theirs, whoever else has a copy.
: > "$WORK/below.def"
: > "$WORK/above.def"
: > "$WORK/rules.undef"
for entry in "${LIBRARIES[@]}"; do
  read -r name prefix objects <<< "$entry"
  [[ -s "$objects" ]] || { echo "check_layers: no objects listed for $name in $objects" >&2; exit 2; }
  case "$name" in
    vesko_game|vesko_core|vesko_import_names|engine_core) side=below ;;
    *) side=above ;;
  esac
  # "object: symbol type ..." -> "symbol path-of-source"
  xargs -a "$objects" -d '\n' nm -A --defined-only --format=posix 2>/dev/null |
    awk -v prefix="$prefix" '$3 ~ /^[TDBRVWuiG]$/ {
      obj = $1; sub(/:$/, "", obj); sub(/^.*\.dir\//, "", obj); sub(/^(\.\/)+/, "", obj); sub(/\.o$/, "", obj)
      print $2, prefix obj }' >> "$WORK/$side.def"
  if [[ "$name" == vesko_game ]]; then
    xargs -a "$objects" -d '\n' nm -A --undefined-only --format=posix 2>/dev/null |
      awk -v prefix="$prefix" '{ obj = $1; sub(/:$/, "", obj); sub(/^.*\.dir\//, "", obj); sub(/^(\.\/)+/, "", obj); sub(/\.o$/, "", obj)
        print $2, prefix obj }' >> "$WORK/rules.undef"
  fi
done
if [[ -n "$STDCXX" && -e "$STDCXX" ]]; then
  nm -D --defined-only --format=posix "$STDCXX" | awk '{ sub(/@.*/, "", $1); print $1, "libstdc++" }' >> "$WORK/below.def"
fi
awk "$GROUP_AWK"'
  FILENAME == ARGV[1] { below[$1] = 1; next }
  FILENAME == ARGV[2] { if (!($1 in above)) above[$1] = $2; next }
  !($1 in below) && ($1 in above) { g = group_of(above[$1]); if (g != "") print g, "symbol", $2, $1 }
' "$WORK/below.def" "$WORK/above.def" "$WORK/rules.undef" | sort -u >> "$WORK/uses"

# Direct dependencies of the headless programs.
for entry in "${BINARIES[@]}"; do
  read -r name path <<< "$entry"
  [[ -e "$path" ]] || { echo "check_layers: $name is not built ($path)" >&2; exit 2; }
  readelf -d "$path" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' |
    sed -nE 's/^lib(SDL2|epoxy|GL|GLX|EGL|OpenGL|freetype|harfbuzz|curl|archive|tinygltf|Recast|Detour|BulletDynamics|BulletCollision|BulletSoftBody|LinearMath)([-.].*)?$/\1/p' |
    awk -v b="$name" '!(b == "content_tool" && $1 == "tinygltf") { print "needed", b, $1 }' >> "$WORK/needed"
done
touch "$WORK/needed"

# --- verdicts
awk '
  FILENAME == ARGV[1] {
    if ($2 == "file") allowed[$3 SUBSEP $4] = $1; else allowedNeed[$3 SUBSEP $4] = $1
    entry[NR] = $0; next }
  FILENAME == ARGV[2] {
    ok = ($1 != "none") && (($1 SUBSEP $3) in allowed)
    used[$1 SUBSEP $3] = 1
    printf "%s %s %s %s %s\n", ok ? "allowed" : "FAIL", $1, $2, $3, $4
    next }
  {
    ok = (($2 SUBSEP $3) in allowedNeed)
    usedNeed[$2 SUBSEP $3] = 1
    printf "%s needed needed %s %s\n", ok ? "allowed" : "FAIL", $2, $3
  }
  END {
    for (i in entry) {
      split(entry[i], f, " ")
      if (f[2] == "file" && !((f[3] SUBSEP f[4]) in used)) printf "stale %s %s %s\n", f[1], f[3], f[4]
      if (f[2] == "needed" && !((f[3] SUBSEP f[4]) in usedNeed)) printf "stale %s needed %s %s\n", f[1], f[3], f[4]
    }
  }
' "$WORK/allow" "$WORK/uses" "$WORK/needed" | sort -u > "$WORK/verdicts"

demangle() { if command -v c++filt > /dev/null; then c++filt; else cat; fi; }
if ((REPORT)); then
  awk '{ v = $1; $1 = ""; print substr($0, 2) "  [" v "]" }' "$WORK/verdicts" | sort | demangle
fi

fails="$(grep -c '^FAIL' "$WORK/verdicts" || true)"
stale="$(grep -c '^stale' "$WORK/verdicts" || true)"
allowed="$(grep -c '^allowed' "$WORK/verdicts" || true)"
if ((fails)); then
  echo "layering: $fails use(s) of a higher layer that no list allows (reach it through game/host instead):"
  grep '^FAIL' "$WORK/verdicts" | while read -r _ group rest; do
    if [[ "$group" == none ]]; then
      echo "  [never allowed] $rest"
    else
      echo "  [$group] $rest"
    fi
  done | demangle
fi
if ((stale)); then
  echo "layering: $stale allowlist entr(y/ies) no longer needed: take them off the list:"
  grep '^stale' "$WORK/verdicts" | sed -E 's/^stale ([a-z_]+) /  tools\/layers\/allow\/\1.txt: /'
fi
echo "layering: $allowed listed use(s) remain, $fails not listed, $stale stale entr(y/ies)"

# Every library against its declared edges, from the compiler's own lists.
edges=0
"$HERE/check_edges.sh" "$INPUTS" "$@" || edges=$?
if ((fails)) || ((STRICT && stale)) || ((edges)); then exit 1; fi
exit 0
