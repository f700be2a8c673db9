#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that the Debian package, built here on Debian 12, installs and runs on Debian 13 (trixie, Qt 6.8):
#   1. builds Morvela and makes the .deb with CPack;
#   2. takes the minimal Debian 13 root that scripts/debian13-root.sh keeps in the cache (making it when there is
#      none young enough; the downloaded packages are kept beside it, in trixie-apt-archives/);
#   3. has it unpacked into a scratch folder and, in a mount namespace of its own (nothing stays mounted), installs
#      the .deb there with apt-get install ./morvela_*.deb: apt resolves its Depends and Recommends against
#      Debian 13's archive;
#   4. checks that every library the program needs is found there and that qt6-wayland came with it, then starts
#      the installed program headless (QT_QPA_PLATFORM=offscreen) from the desktop entry's Exec line and checks
#      that its window comes up (the offscreen platform plugin and the Chinese fonts in use, nothing on its
#      error output) and that it ends when asked to (SIGTERM);
#   5. shows the Chinese manual page with Debian 13's man (man -L zh_CN morvela), and starts the program once more
#      on Wayland (QT_QPA_PLATFORM=wayland, through the recommended qt6-wayland) in weston's headless compositor;
#      with MORVELA_SCREENSHOT_DIR set, a screenshot of it is saved there.
# Steps 4 and 5 run inside the root: scripts/check-debian13-inside.sh.
# Needs root (or sudo) and Debian's package archive. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVELA_BUILD_DIR:-$root/build}
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"

cache=${MORVELA_CACHE:-$HOME/.cache/morvela}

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

started=$(date +%s)
trixie=$work/trixie
"$root/scripts/debian13-root.sh" "$trixie"
cp "$work/cpack/$deb" "$trixie/tmp/"
# What runs inside the root, with the helpers it shares with this script.
mkdir "$trixie/tmp/morvela-check"
cp "$root/scripts/check-debian13-inside.sh" "$root/scripts/lib.sh" "$trixie/tmp/morvela-check/"

screenshots=''
if [ -n "${MORVELA_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$MORVELA_SCREENSHOT_DIR" "$trixie/tmp/screenshots"
    screenshots=$(cd "$MORVELA_SCREENSHOT_DIR" && pwd)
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
    exec chroot "$trixie" bash /tmp/morvela-check/check-debian13-inside.sh "$3"' \
    sh "$trixie" "$cache/trixie-apt-archives" "$deb" "$screenshots"
say "PASSED in $(($(date +%s) - started)) s"
