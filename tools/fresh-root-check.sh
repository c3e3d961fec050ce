#!/usr/bin/env bash
# Tries the project the way a newcomer meets it: a minimal Debian 12 root
# (debootstrap's minbase, plus git to clone), a fresh clone of a branch of
# this repository inside it, then ./test.sh and ./play.sh there as root with
# nothing installed by hand. Run it as root on a Debian machine with
# debootstrap installed.
#
#   tools/fresh-root-check.sh [--root <folder>] [--branch <name>] [--cpus <list>] [--ci] [--only test|play]
#
#   --root    the root to make (default /var/tmp/vesko-fresh-root); an
#             existing one is used as it is (copy a pristine one there to
#             save the debootstrap), only the clone in it is made anew
#   --branch  the branch to clone (default: the checked-out one); only what
#             is committed is tried
#   --cpus    the processors the run may use, for taskset (default 0-3; the
#             build's parallelism follows them)
#   --ci      run ./test.sh with CI set, as .ci/run does (adds the sanitizer pass)
#   --only    run only that command, as the first thing in the root: the time
#             of ./play.sh as a newcomer's first command is --only play on a
#             fresh root (without it, ./play.sh runs after ./test.sh built
#             everything)
#
# MIRROR overrides the Debian mirror (default http://deb.debian.org/debian).
# The times of each step are printed at the end.
set -euo pipefail
REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ROOT=/var/tmp/vesko-fresh-root
BRANCH="$(git -C "$REPO" rev-parse --abbrev-ref HEAD)"
CPUS=0-3
CI_VALUE=""
ONLY=""
MIRROR="${MIRROR:-http://deb.debian.org/debian}"
while (($#)); do
  case "$1" in
    --root) ROOT="$2"; shift 2 ;;
    --branch) BRANCH="$2"; shift 2 ;;
    --cpus) CPUS="$2"; shift 2 ;;
    --ci) CI_VALUE=1; shift ;;
    --only) ONLY="$2"; shift 2 ;;
    *) echo "usage: $0 [--root <folder>] [--branch <name>] [--cpus <list>] [--ci] [--only test|play]" >&2; exit 2 ;;
  esac
done
if [[ -n "$ONLY" && "$ONLY" != test && "$ONLY" != play ]]; then
  echo "fresh-root-check: --only takes test or play" >&2
  exit 2
fi
if [[ "$(id -u)" != 0 ]]; then
  echo "fresh-root-check: run as root (debootstrap, mount and chroot need it)" >&2
  exit 2
fi

times=()
step_start=0
begin() { step_start=$SECONDS; echo "fresh-root-check: $1"; }
took() { times+=("$(printf '%-28s %3dm%02ds' "$1" $(((SECONDS - step_start) / 60)) $(((SECONDS - step_start) % 60)))"); }

if [[ ! -x "$ROOT/bin/bash" ]]; then
  begin "debootstrap bookworm into $ROOT from $MIRROR"
  debootstrap --variant=minbase --include=git,ca-certificates bookworm "$ROOT" "$MIRROR" > "$ROOT.debootstrap.log" 2>&1 ||
    { tail -n 30 "$ROOT.debootstrap.log" >&2; exit 1; }
  took "debootstrap"
fi

mounted=()
cleanup() {
  for ((i = ${#mounted[@]} - 1; i >= 0; --i)); do umount -R "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true; done
  rm -f "$ROOT/tmp/vesko.bundle"
}
trap cleanup EXIT
mount -t proc proc "$ROOT/proc" && mounted+=("$ROOT/proc")
mount -t sysfs sysfs "$ROOT/sys" && mounted+=("$ROOT/sys")
mount --rbind /dev "$ROOT/dev" && mount --make-rslave "$ROOT/dev" && mounted+=("$ROOT/dev")
cp /etc/resolv.conf "$ROOT/etc/resolv.conf"
# The network this machine sits on may reach HTTPS registries through a proxy
# with its own certificate authority: the root trusts what the machine trusts
# (its local authorities), as a newcomer's machine on that network would.
if compgen -G "/usr/local/share/ca-certificates/*.crt" > /dev/null; then
  mkdir -p "$ROOT/usr/local/share/ca-certificates"
  cp /usr/local/share/ca-certificates/*.crt "$ROOT/usr/local/share/ca-certificates/"
  chroot "$ROOT" update-ca-certificates > /dev/null 2>&1 || true
fi

# A bundle carries the branch's history into the root, where git clones it
# like any remote.
git -C "$REPO" bundle create "$ROOT/tmp/vesko.bundle" "$BRANCH" 2> /dev/null
echo "fresh-root-check: cloning $BRANCH at $(git -C "$REPO" rev-parse --short "$BRANCH")"

inside() {
  taskset -c "$CPUS" chroot "$ROOT" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt \
    ${CI_VALUE:+CI=1} /bin/bash -c "$1"
}
inside "rm -rf /root/vesko && git clone --quiet --branch '$BRANCH' /tmp/vesko.bundle /root/vesko"

status=0
if [[ "$ONLY" != play ]]; then
  begin "./test.sh${CI_VALUE:+ (CI=1)} on $(inside nproc) processors"
  inside "cd /root/vesko && ./test.sh" || status=$?
  took "./test.sh (exit $status)"
fi
if ((status == 0)) && [[ "$ONLY" != test ]]; then
  begin "./play.sh on $(inside nproc) processors"
  inside "cd /root/vesko && ./play.sh" > "$ROOT/root/play.log" 2>&1 || status=$?
  echo "fresh-root-check: the last lines of ./play.sh (all of them in $ROOT/root/play.log):"
  tail -n 5 "$ROOT/root/play.log"
  took "./play.sh (exit $status)"
fi

echo "fresh-root-check: times"
printf '  %s\n' "${times[@]}"
exit "$status"
