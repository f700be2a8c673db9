#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows tests once more under Debian 13's Wine 10 (the Wine 8 run is scripts/test-windows.sh): the same test
# programs, cross-built here (scripts/build-windows.sh, into build-windows/ or $MORVELA_WINDOWS_BUILD_DIR), run by
# CTest inside a Debian 13 root, where UI Automation's client functions answer (windows/tests/tst_uiautomation.cpp
# walks the real program's tree there):
#   1. builds what is not built yet;
#   2. has the minimal Debian 13 root unpacked into a scratch folder (scripts/debian13-root.sh, from the cache),
#      with this machine's /etc/hosts;
#   3. in a mount namespace of its own (nothing stays mounted), with the checkout and the build folder mounted at
#      the same paths inside, runs scripts/test-wine10-inside.sh there: it installs wine and wine64 (64-bit only),
#      CMake for CTest, the Chinese locale and fonts from Debian 13 (the packages are kept in the cache's
#      trixie-apt-archives/), then runs every test through scripts/wine-test.sh in the Wine prefix
#      build-windows/wineprefix-wine10.
#   test-wine10.sh [CTEST_ARGUMENT...]      (-R tst_uiautomation: that test alone)
# Needs root (or sudo) and Debian's package archive. Exits non-zero when a test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"
build=${MORVELA_WINDOWS_BUILD_DIR:-$root/build-windows}
export MORVELA_WINDOWS_BUILD_DIR=$build
"$root/scripts/install-deps.sh" --windows

start=$(date +%s)
"$root/scripts/build-windows.sh"
build=$(cd "$build" && pwd)
built=$(date +%s)

work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-wine10.XXXXXX")
at_exit "remove_root_folder '$work'"
trixie=$work/trixie
"$root/scripts/debian13-root.sh" "$trixie"
cp /etc/hosts "$trixie/etc/hosts"
unpacked=$(date +%s)

say "running the Windows tests under Debian 13's Wine"
status=0
in_debian_root "$trixie" trixie --bind "$root" "$root" --bind "$build" "$build" \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root MORVELA_WINDOWS_BUILD_DIR="$build" \
    bash "$root/scripts/test-wine10-inside.sh" "$@" || status=$?
echo "Wine 10 pass: build $((built - start)) s, Debian 13 root $((unpacked - built)) s, in the root $(($(date +%s) - unpacked)) s"
exit $status
