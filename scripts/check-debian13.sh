#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that the Debian package, built here on Debian 12, installs and runs on Debian 13 (trixie, Qt 6.8):
#   1. builds Morvela and makes the .deb with CPack;
#   2. takes a minimal Debian 13 root (debootstrap --variant=minbase) from the cache, or makes it and caches it:
#      ${MORVELA_CACHE:-~/.cache/morvela}/trixie-minbase-<the day it was made>.tar, made afresh when older than
#      30 days (the downloaded packages are kept beside it, in trixie-apt-archives/);
#   3. unpacks it into a scratch folder and, in a mount namespace of its own (nothing stays mounted), installs
#      the .deb there with apt-get install ./morvela_*.deb: apt resolves its Depends and Recommends against
#      Debian 13's archive;
#   4. checks that every library the program needs is found there and that qt6-wayland came with it, then starts
#      the installed program headless (QT_QPA_PLATFORM=offscreen) from the desktop entry's Exec line and checks
#      that its window comes up (the offscreen platform plugin and the Chinese fonts in use, nothing on its
#      error output) and that it ends when asked to (SIGTERM);
#   5. shows the Chinese manual page with Debian 13's man (man -L zh_CN morvela), and starts the program once more
#      on Wayland (QT_QPA_PLATFORM=wayland, through the recommended qt6-wayland) in weston's headless compositor;
#      with MORVELA_SCREENSHOT_DIR set, a screenshot of it is saved there;
#   6. runs the Orca test (scripts/check-orca.sh) on the installed program with Debian 13's Orca 48 and Qt 6.8;
#      with MORVELA_ORCA_LOG set, what was heard is kept there.
# Steps 4 to 6 run inside the root: scripts/check-debian13-inside.sh.
# Needs root (or sudo) and Debian's package archive. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVELA_BUILD_DIR:-$root/build}
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"

"$root/scripts/install-deps.sh" debootstrap
mirror=${MORVELA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${MORVELA_CACHE:-$HOME/.cache/morvela}
mkdir -p "$cache/trixie-apt-archives/partial"

say "building the package"
"$root/scripts/build.sh" >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-debian13.XXXXXX")
# Removes the scratch folder, unless something is still mounted below it (then it says so and leaves it).
remove_work() {
    if grep -q " $work/" /proc/self/mountinfo; then
        echo "FAILED: something is still mounted below $work; left as it is" >&2
        return 1
    fi
    as_root rm -rf "$work"
}
at_exit remove_work
(cd "$build" && cpack -G DEB -B "$work/cpack" >/dev/null)
deb=$(cd "$work/cpack" && ls morvela_*.deb)

# The newest cached root no older than 30 days, else a new one: made in a scratch folder, packed, and renamed into
# place when complete, so no other run ever reads a half-written one.
started=$(date +%s)
tarball=''
for t in "$cache"/trixie-minbase-*.tar; do # in the order of the day made: the newest young enough wins
    [ -f "$t" ] || continue
    made=$(basename "$t" .tar)
    made=${made#trixie-minbase-}
    if [ $((started - $(date -u -d "$made" +%s 2>/dev/null || echo 0))) -le $((30 * 86400)) ]; then
        tarball=$t
    fi
done
if [ -z "$tarball" ]; then
    tarball=$cache/trixie-minbase-$(date -u +%Y%m%d).tar
    say "making a Debian 13 root with debootstrap (cached as $tarball)"
    as_root debootstrap --variant=minbase trixie "$work/bootstrap" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        fail "debootstrap: $(tail -n 20 "$work/debootstrap.log")"
    as_root rm -rf "$work/bootstrap/var/cache/apt/archives"/*.deb
    part=$(mktemp "$tarball.part.XXXXXX")
    as_root tar --create --numeric-owner --xattrs --file "$part" -C "$work/bootstrap" .
    chmod 644 "$part"
    mv "$part" "$tarball"
    as_root rm -rf "$work/bootstrap"
    for old in "$cache"/trixie-minbase-*.tar; do
        [ "$old" = "$tarball" ] || rm -f "$old"
    done
    say "the root took $(($(date +%s) - started)) s to make"
else
    say "Debian 13 root from the cache: $tarball"
fi

trixie=$work/trixie
mkdir "$trixie"
as_root tar --extract --numeric-owner --xattrs --same-permissions --file "$tarball" -C "$trixie"
grep -q '^13' "$trixie/etc/debian_version" || fail "the root is not Debian 13: $(cat "$trixie/etc/debian_version")"
cp "$work/cpack/$deb" "$trixie/tmp/"
cp /etc/resolv.conf "$trixie/etc/resolv.conf" 2>/dev/null || true
# What runs inside the root, with the helpers it shares with this script.
mkdir "$trixie/tmp/morvela-check"
cp "$root/scripts/check-debian13-inside.sh" "$root/scripts/check-orca.sh" "$root/scripts/lib.sh" "$trixie/tmp/morvela-check/"

screenshots=''
if [ -n "${MORVELA_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$MORVELA_SCREENSHOT_DIR" "$trixie/tmp/screenshots"
    screenshots=$(cd "$MORVELA_SCREENSHOT_DIR" && pwd)
fi

orca_log=''
if [ -n "${MORVELA_ORCA_LOG:-}" ]; then
    mkdir -p "$MORVELA_ORCA_LOG" "$trixie/tmp/orca-log"
    orca_log=$(cd "$MORVELA_ORCA_LOG" && pwd)
fi

say "installing and starting the package in the Debian 13 root"
# shellcheck disable=SC2016 # the inner shell expands its own arguments
as_root unshare --mount --propagation private sh -c '
    set -e
    trixie=$1 archives=$2
    mount -t proc proc "$trixie/proc"
    mount --rbind /dev "$trixie/dev"
    mount --bind "$archives" "$trixie/var/cache/apt/archives"
    if [ -n "$4" ]; then
        mount --bind "$4" "$trixie/tmp/screenshots"
        export SCREENSHOT_DIR=/tmp/screenshots
    fi
    if [ -n "$5" ]; then
        mount --bind "$5" "$trixie/tmp/orca-log"
        export MORVELA_ORCA_LOG=/tmp/orca-log
    fi
    exec chroot "$trixie" bash /tmp/morvela-check/check-debian13-inside.sh "$3"' \
    sh "$trixie" "$cache/trixie-apt-archives" "$deb" "$screenshots" "$orca_log"
say "PASSED in $(($(date +%s) - started)) s"
