#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows test program under Wine on a desktop it can see: a Wine desktop with Wine's own task bar, on
# an X display of its own, at the display scale the run names. CTest's launcher for the tests of where the real
# window opens (windows/CMakeLists.txt); the program itself is run by scripts/wine-test.sh.
#   wine-desktop-test.sh PROGRAM.exe [ARGUMENT...]
# The environment names the run:
#   WINEPREFIX                 the prefix the other Windows tests share (scripts/test-windows.sh), which keeps
#                              Wine's null display driver: these runs have one of their own beside it, named
#                              like it with "-desktop" added (made here the first time)
#   MORVELA_WINE_DESKTOP_SIZE  the desktop's size, WIDTHxHEIGHT (the size of Wine's one monitor)
#   MORVELA_WINE_LOGPIXELS     the display's dots per inch: 96 for 100 %, 144 for 150 %
# Wine shows its task bar on a desktop named "shell" (Wine's explorer then reserves the task bar's strip in the
# monitor's work area); every program of the prefix opens on it (HKCU\Software\Wine\Explorer, Desktop). The
# X display (Xvfb) and the prefix's wine server are started here and stopped at exit, by process id and by
# prefix. CTest runs the Windows tests one at a time, so no two runs share the prefix at once.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
prefix=${WINEPREFIX:?set by scripts/test-windows.sh}-desktop
size=${MORVELA_WINE_DESKTOP_SIZE:?the desktop size, WIDTHxHEIGHT}
dpi=${MORVELA_WINE_LOGPIXELS:?the display dots per inch (96, 144)}

start_xvfb "${size}x24"
wine_environment "$prefix"
at_exit 'wineserver --kill >/dev/null 2>&1; wineserver --wait >/dev/null 2>&1; true'
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
fi

settings=$(mktemp "${TMPDIR:-/tmp}/morvela-desktop.XXXXXX.reg")
at_exit "rm -f '$settings'"
printf '%s\r\n' 'Windows Registry Editor Version 5.00' '' \
    '[HKEY_CURRENT_USER\Software\Wine\Drivers]' '"Graphics"="x11"' '' \
    '[HKEY_CURRENT_USER\Software\Wine\Explorer]' '"Desktop"="shell"' '' \
    '[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]' "\"shell\"=\"$size\"" '' \
    '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=dword:$(printf '%08x' "$dpi")" \
    >"$settings"
wine regedit /S "Z:$settings" </dev/null >/dev/null 2>&1
# regedit itself opened the desktop the settings named before (of another size or scale): Wine starts afresh.
wineserver --kill >/dev/null 2>&1 || true
wineserver --wait >/dev/null 2>&1 || true

"$(dirname "$0")/wine-test.sh" "$@"
