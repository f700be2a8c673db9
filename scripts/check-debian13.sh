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

say "building the package"
"$root/scripts/build.sh" >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-debian13.XXXXXX")
at_exit "remove_root_folder '$work'"
(cd "$build" && cpack -G DEB -B "$work/cpack" >/dev/null)
deb=$(cd "$work/cpack" && ls morvela_*.deb)

started=$(date +%s)
trixie=$work/trixie
"$root/scripts/debian13-root.sh" "$trixie"
cp "$work/cpack/$deb" "$trixie/tmp/"
# What runs inside the root, with the helpers it shares with this script.
mkdir "$trixie/tmp/morvela-check"
cp "$root/scripts/check-debian13-inside.sh" "$root/scripts/check-orca.sh" "$root/scripts/lib.sh" "$trixie/tmp/morvela-check/"

screenshots=''
if [ -n "${MORVELA_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$MORVELA_SCREENSHOT_DIR"
    screenshots=$(cd "$MORVELA_SCREENSHOT_DIR" && pwd)
fi

orca_log=''
if [ -n "${MORVELA_ORCA_LOG:-}" ]; then
    mkdir -p "$MORVELA_ORCA_LOG" "$trixie/tmp/orca-log"
    orca_log=$(cd "$MORVELA_ORCA_LOG" && pwd)
fi

say "installing and starting the package in the Debian 13 root"
binds=()
[ -z "$screenshots" ] || binds+=(--bind "$screenshots" /tmp/screenshots)
[ -z "$orca_log" ] || binds+=(--bind "$orca_log" /tmp/orca-log)
in_debian_root "$trixie" trixie "${binds[@]}" \
    env ${screenshots:+"SCREENSHOT_DIR=/tmp/screenshots"} ${orca_log:+"MORVELA_ORCA_LOG=/tmp/orca-log"} \
    bash /tmp/morvela-check/check-debian13-inside.sh "$deb"
say "PASSED in $(($(date +%s) - started)) s"
