#!/usr/bin/env bash
# Runs the README's two commands as a newcomer on Debian 13 would: in a minimal Debian 13 root
# (debootstrap's minbase: no git, no compiler, no locale), from a clean clone of this checkout's
# last commit. The test command must pass; the run command must build the game and start it on a
# virtual display, where it is left running for a few seconds and then stopped.
#   debian13-check.sh           both commands
#   debian13-check.sh --shell   a shell in a fresh copy of the root, with the clone in /root/misere
#   debian13-check.sh --keep    both commands, leaving the copy (its folder is printed) to look into
#   debian13-check.sh --page SITE [--keep]
#                               both commands, then Debian 13's Orca listens to the site in
#                               SITE (as scripts/web.sh writes it) in Debian 13's Chromium
#   debian13-check.sh --page-only SITE [--keep]
#                               only the page and Orca, with just the packages they need: a few
#                               minutes, for work on the page's accessible layer
#
# Needs root (debootstrap, chroot, mounts and a process namespace). The bare root is made once and kept per machine in
# the project's cache, keyed by its suite, variant and mirror; each run works in a copy of it, so
# every run starts from the same minimal system. Debian 13's packages that the commands download
# are kept beside it, so a second run does not download them again.
#
# It takes long (the whole test command on a new system), so it is not part of .ci/run; run it
# whenever the build, the scripts or the tests change.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/step.sh
source scripts/lib/cache.sh

site=
page_only=
if [[ ${1:-} == --page || ${1:-} == --page-only ]]; then
  [[ $1 == --page-only ]] && page_only=yes
  site=$(realpath "${2:?name the site folder}")
  [[ -f $site/index.html ]] || fail "no site in $site: run scripts/web.sh first"
  shift 2
fi
mode=${1:-}
[[ $(id -u) -eq 0 ]] || fail "needs root, for debootstrap, chroot and its mounts"
# debootstrap makes the root; git clones the checkout into it.
missing=()
command -v debootstrap >/dev/null || missing+=(debootstrap)
command -v git >/dev/null || missing+=(git)
if [[ ${#missing[@]} -gt 0 ]]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

suite=trixie
variant=minbase
# The mirror this machine's own apt uses, so that the root reaches what the machine reaches.
mirror=$(sed -n 's/^URIs:[[:space:]]*//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
  head -n 1) || true
[[ -n $mirror ]] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)
[[ -n $mirror ]] || fail "found no Debian mirror in this machine's apt sources"

key=$(printf '%s\n' "$suite" "$variant" "$mirror" | sha256sum)
bare=$misere_cache/debian-13-root-${key:0:16}
archives=$misere_cache/debian-13-packages

step "A minimal Debian 13 root"
if [[ -f $bare/.complete ]]; then
  echo "Cached in $bare"
else
  rm -rf "$bare.work"
  mkdir -p "$misere_cache"
  debootstrap --variant="$variant" "$suite" "$bare.work" "$mirror"
  touch "$bare.work/.complete"
  rm -rf "$bare"
  mv "$bare.work" "$bare"
fi
mark_cache_used "$bare"

step "A copy of it, with a clean clone of the last commit"
root=$(mktemp -d /var/tmp/debian13-check.XXXXXX)
mounted=()
cleanup() {
  local i
  game_pids | xargs -r kill 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -l "${mounted[i]}" 2>/dev/null || true
  done
  if [[ $mode == --keep ]]; then
    echo "The root is left in $root"
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
cp -a "$bare/." "$root/"
git clone --quiet --no-hardlinks "file://$PWD" "$root/root/misere"
rm -rf "$root/root/misere/.git"
echo "Clone of $(git rev-parse --short HEAD) in $root/root/misere"

mount_into() {
  mkdir -p "$root$2"
  mount "${@:3}" "$1" "$root$2"
  mounted+=("$root$2")
}
mount_into proc /proc -t proc
mount_into sysfs /sys -t sysfs
mount_into /dev /dev --bind
mount_into devpts /dev/pts -t devpts -o newinstance,ptmxmode=0666
mount_into tmpfs /dev/shm -t tmpfs
mkdir -p "$archives"
mount_into "$archives" /var/cache/apt/archives --bind
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# The games running inside the root, told from any others on this machine by their root folder.
game_pids() {
  local process
  for process in /proc/[0-9]*; do
    [[ $(readlink "$process/root" 2>/dev/null) == "$root" ]] || continue
    [[ $(cat "$process/comm" 2>/dev/null) == misere ]] && echo "${process#/proc/}"
  done
  return 0
}

# A newcomer's login: no locale, no display, no session bus; only what a bare root shell has. A
# caller's limits on parallel builds and tests carry over, for a machine that others share. The
# root's processes see only one another, as in a container: Orca refuses to start beside another
# Orca of the same user, and a screen-reader check elsewhere on this machine is none of the root's.
in_root() {
  local limits=() name
  for name in CMAKE_BUILD_PARALLEL_LEVEL CTEST_PARALLEL_LEVEL; do
    [[ -z ${!name:-} ]] || limits+=("$name=${!name}")
  done
  unshare --pid --fork --mount-proc="$root/proc" \
    chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "${limits[@]}" \
    /bin/bash -c "cd /root/misere && $1"
}

if [[ $mode == --shell ]]; then
  in_root 'exec bash -i'
  exit 0
fi

# Debian 13's Orca listens to the page in Debian 13's Chromium, in the root as the test command
# left it or, for --page-only, with only what that takes installed.
hear_the_page() {
  step "Debian 13's Orca listens to the page in Debian 13's Chromium"
  local started=$SECONDS
  cp -a "$site" "$root/root/site"
  # Orca's whole log stays in the root when the check fails, for --keep.
  in_root 'bash scripts/install-deps.sh page-reader &&
    KEEP_ORCA_LOG=/root/orca-page.log bash scripts/screen-reader-check.sh --page /root/site'
  echo "The page was heard in $((SECONDS - started)) s"
}
if [[ -n $page_only ]]; then
  hear_the_page
  exit 0
fi

step "The test command: bash scripts/test.sh"
started=$SECONDS
in_root 'bash scripts/test.sh'
test_seconds=$((SECONDS - started))

# The run command starts the game and keeps it on until Ctrl+C; it passes when the game is still
# running after it has been started and has written nothing about a fault.
step "The run command: bash scripts/run.sh"
started=$SECONDS
run_log=$root/root/run.log
in_root 'bash scripts/run.sh' >"$run_log" 2>&1 &
runner=$!
for _ in $(seq 1 900); do
  grep -q 'Press Ctrl+C to stop' "$run_log" && break
  kill -0 "$runner" 2>/dev/null || break
  sleep 1
done
sleep 5
if ! kill -0 "$runner" 2>/dev/null || [[ -z $(game_pids) ]]; then
  cat "$run_log" >&2
  fail "the run command did not leave the game running"
fi
game_pids | xargs -r kill
wait "$runner" || true
tail -n 5 "$run_log"
run_seconds=$((SECONDS - started))

if [[ -n $site ]]; then hear_the_page; fi

step "Both commands passed on Debian 13: the test command in $test_seconds s, the run command" \
  "built and started the game in $run_seconds s"
