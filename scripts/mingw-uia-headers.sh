#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The UI Automation headers of MinGW-w64 12 (uiautomation.h, uiautomationclient.h, uiautomationcore.h,
# uiautomationcoreapi.h from Debian 13's mingw-w64-common, the revision and SHA-256 that scripts/build-qt-mingw.sh
# pins, as the static Qt's windows plugin took them): Debian 12's MinGW-w64 10 lacks the client's COM interfaces
# (IUIAutomation, IUIAutomationElement, ...), which windows/tests/tst_uiautomation.cpp uses. Prints the folder that
# holds them, in the cache (${MORVELA_CACHE:-~/.cache/morvela}/mingw-w64-<revision>-uiautomation/), fetched the
# first time through a private apt configuration for trixie (lib.sh) and put in place when complete.
#   mingw-uia-headers.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"
cache=${MORVELA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/morvela}
version=$(sed -n 's/^mingw_version=//p' "$root/scripts/build-qt-mingw.sh")
deb=mingw-w64-common_${version}_all.deb
pin=$(grep -E "^[0-9a-f]{64}  $deb\$" "$root/scripts/build-qt-mingw.sh") || fail "no SHA-256 pinned for $deb"
headers=$cache/mingw-w64-$version-uiautomation
if [ ! -f "$headers/uiautomationclient.h" ]; then
    echo "Fetching the UI Automation headers of $deb into $headers" >&2
    mkdir -p "$cache"
    work=$(mktemp -d "$cache/.uia-headers-XXXXXX")
    at_exit "rm -rf '$work'"
    trixie_apt "$work/apt"
    as_root apt-get "${apt_trixie[@]}" update -qq >&2
    (cd "$work" && as_root apt-get "${apt_trixie[@]}" download -qq "mingw-w64-common=$version" >&2)
    (cd "$work" && echo "$pin" | sha256sum --quiet -c -) || fail "$deb does not have the pinned SHA-256"
    dpkg-deb -x "$work/$deb" "$work/unpacked"
    mkdir "$work/headers"
    for header in uiautomation uiautomationcore uiautomationclient uiautomationcoreapi; do
        cp "$work/unpacked/usr/share/mingw-w64/include/$header.h" "$work/headers/"
    done
    cp "$work/unpacked/usr/share/doc/mingw-w64-common/copyright" "$work/headers/"
    # Fails when another run put its copy in place first: that one is used.
    mv -T "$work/headers" "$headers" 2>/dev/null || true
fi
[ -f "$headers/uiautomationclient.h" ] || fail "could not put the UI Automation headers in place at $headers"
echo "$headers"
