#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Orca test on this machine (Debian 12, Orca 43): installs the screen reader and what it runs with, the
# zh_CN.UTF-8 locale it speaks Chinese role names in, builds the program when it is not built, and runs
# scripts/check-orca.sh on it. Debian 13's Orca 48 runs the same check inside the Debian 13 root
# (scripts/check-debian13.sh). MORVELA_ORCA_LOG names a folder to keep what was heard in.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVELA_BUILD_DIR:-$root/build}
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"
"$root/scripts/install-deps.sh" orca speech-dispatcher at-spi2-core dbus-daemon xvfb xdotool openbox locales
if ! locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8'; then
    as_root localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
fi
[ -x "$build/app/morvela" ] || "$root/scripts/build.sh" >/dev/null
started=$(date +%s)
"$root/scripts/check-orca.sh" "$build/app/morvela"
say "Orca test took $(($(date +%s) - started)) s"
