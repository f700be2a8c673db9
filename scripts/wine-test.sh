#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows test program under Wine, headless: CTest's emulator for the Windows build.
#   wine-test.sh PROGRAM.exe [ARGUMENT...]
# - The programs choose the offscreen platform themselves (windows/tests/offscreen.cpp): Wine does not pass
#   QT_* variables on to a Windows program.
# - The Chinese locale (zh_CN.UTF-8, code page 936) whatever CTest sets for the Linux tests.
# - Drive D is a fresh empty folder for each run: Wine's dosdevices/d: points at it, and the program finds its
#   Windows path (Z:/...) in MORVELA_WINE_DRIVE_D_TARGET.
# - Qt Test's output is written to a file (-o) and printed from there.
# - MORVELA_WINE_INTERNATIONAL="name=value|name=value" sets the user's regional forms (values under
#   HKCU\Control Panel\International, such as sShortDate=d/M/yyyy) for this run only.
# The runs share one Wine prefix (WINEPREFIX, made by scripts/test-windows.sh), so CTest runs them one at a time.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
shift
wine_environment "${WINEPREFIX:?set by scripts/test-windows.sh}"

drive=$(mktemp -d "${TMPDIR:-/tmp}/morvela-drive-d.XXXXXX")
mkdir "$drive/D"
ln -sfn "$drive/D" "$WINEPREFIX/dosdevices/d:"
export MORVELA_WINE_DRIVE_D_TARGET="Z:$drive/D"

# The offscreen platform's fonts: the Chinese fonts that stand in for 宋体, 楷体_GB2312 and 黑体. Qt 6.8's
# offscreen platform on Windows reads only *.ttf, *.otf, *.pfa and *.pfb there (not *.ttc, as 6.4 did), and reads a
# font collection linked in under a .ttf name. A folder of an older prefix, with .ttc names, is made again.
fonts=$WINEPREFIX/morvela-fonts
if [ ! -e "$fonts/wqy-zenhei.ttf" ]; then
    rm -rf "$fonts.new"
    mkdir -p "$fonts.new"
    for font in arphic/uming arphic/ukai wqy/wqy-zenhei; do
        ln -sf "/usr/share/fonts/truetype/$font.ttc" "$fonts.new/$(basename "$font").ttf"
    done
    rm -rf "$fonts"
    mv -T "$fonts.new" "$fonts"
fi
export MORVELA_WINE_FONTDIR="Z:$fonts"

key='HKCU\Control Panel\International'
declare -A previous=()
# shellcheck disable=SC2317 # called at exit (at_exit)
restore() {
    for name in "${!previous[@]}"; do
        wine reg add "$key" /v "$name" /t REG_SZ /d "${previous[$name]}" /f >/dev/null 2>&1 || true
    done
    rm -f "$WINEPREFIX/dosdevices/d:"
    rm -rf "$drive"
}
at_exit restore
if [ -n "${MORVELA_WINE_INTERNATIONAL:-}" ]; then
    IFS='|' read -ra settings <<<"$MORVELA_WINE_INTERNATIONAL"
    for setting in "${settings[@]}"; do
        name=${setting%%=*}
        value=${setting#*=}
        previous[$name]=$(wine reg query "$key" /v "$name" 2>/dev/null | tr -d '\r' |
                              sed -n "s/^ *$name *REG_SZ *//p")
        wine reg add "$key" /v "$name" /t REG_SZ /d "$value" /f >/dev/null
    done
fi

# Qt Test's output does not reach a pipe from a Windows program under Wine: it is written to a file and shown
# from there.
log=$drive/test-output.txt
status=0
# Wine hands the program's standard handles to the wine server, which may keep them open after the program
# ended; so the program never gets CTest's pipe (CTest would wait for it to close): its own output goes to a
# file as well.
wine "$program" "$@" -o "Z:$log,txt" </dev/null >"$drive/wine-output.txt" 2>&1 || status=$?
grep -av -e 'wine32 is missing' -e 'multiarch needs' -e 'dpkg --add-architecture' -e 'apt-get install wine32' \
    "$drive/wine-output.txt" || true
cat "$log" 2>/dev/null || true
exit $status
