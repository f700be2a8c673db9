#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows packages from the Windows build (scripts/build-windows.sh), and tries the installer as a
# user would, under Wine (a Chinese Windows, on a virtual X display):
# - for the current user (no administrator): %LOCALAPPDATA%\Programs\Morvela, the user's Start menu, HKCU;
# - an upgrade in place from 0.9.0 (the same installer made at version 0.9.0 with one more file): one entry,
#   the new files, nothing of the old one left;
# - the installed program starts and shows its window;
# - silent uninstall by the entry's QuietUninstallString: exactly what was installed goes, a file of the
#   user's in the folder stays;
# - /D= chooses the folder;
# - /AllUsers: Program Files, the common Start menu, HKLM, also upgraded from 0.9.0 and uninstalled.
# The licence texts and the third-party notices in the zip and the installer have CR LF line ends; the bill of
# materials beside morvela.exe names the Qt and libpng versions the program's own bytes carry (and the check of
# that refuses a bill with another version).
#   build-windows/Morvela-1.0.0-win64.zip   portable: morvela.exe, its licence texts, notices and bill of materials
#   build-windows/Morvela-1.0.0-win64.exe   installer (NSIS), see windows/NSIS.template.in
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVELA_WINDOWS_BUILD_DIR:-$root/build-windows}
. "$root/scripts/lib.sh"
export_source_date_epoch "$root"
"$root/scripts/install-deps.sh" --windows xdotool
[ -f "$build/app/morvela.exe" ] || { echo "no $build/app/morvela.exe: run scripts/build-windows.sh first" >&2; exit 1; }

cd "$build"
rm -f Morvela-*-win64.zip Morvela-*-win64.exe
cpack -G "NSIS;ZIP" >cpack.log || { cat cpack.log; exit 1; }
zip=$(ls Morvela-*-win64.zip)
installer=$(ls Morvela-*-win64.exe)
echo "morvela.exe: $(stat -c %s app/morvela.exe) bytes; $zip: $(stat -c %s "$zip") bytes; $installer: $(stat -c %s "$installer") bytes"
# What a release publishes beside the packages, to compare a rebuild with (scripts/check-reproducible.sh).
sha256sum "$zip" "$installer" >SHA256SUMS
# The same installer at version 0.9.0, with one file more, to upgrade from (kept apart from the packages).
trial=$build/upgrade-trial
rm -rf "$trial"
mkdir -p "$trial/extra"
printf 'Morvela 0.9.0\r\n' >"$trial/extra/0.9.0-notes.txt"
cpack -G NSIS -B "$trial" -D CPACK_PACKAGE_VERSION=0.9.0 -D CPACK_PACKAGE_FILE_NAME=Morvela-0.9.0-win64 \
    -D "CPACK_INSTALLED_DIRECTORIES=$trial/extra;." >"$trial/cpack.log" || { cat "$trial/cpack.log"; exit 1; }
old_installer=$trial/Morvela-0.9.0-win64.exe

fail() { echo "package check: $*" >&2; exit 1; }
# The zip: the program, the licence texts, the notices and the bill of materials, nothing else.
listing=$(unzip -Z1 "$zip" | sed 's#^[^/]*/##' | grep -v '/$' | LC_ALL=C sort | tr '\n' ' ')
[ "$listing" = "LICENSE.txt THIRD-PARTY-NOTICES.txt licenses/Qt/GPL-3.0.txt licenses/Qt/LGPL-3.0.txt licenses/Qt/Qt.txt morvela.exe morvela.spdx.json " ] ||
    fail "the zip holds: $listing"

# A fresh Wine prefix of its own, in the Chinese locale, on a virtual display.
wine_environment "$build/wineprefix-install"
rm -rf "$WINEPREFIX"
start_xvfb 1280x1024x24
wine_prefix_ready x11

# Licence texts with CR LF line ends and no bare LF (Notepad on older Windows shows one line otherwise).
crlf_only() { [ -s "$1" ] && ! tr -d '\r' <"$1" | cmp -s - "$1" && [ "$(grep -c $'\r$' "$1")" = "$(wc -l <"$1")" ]; }
unzip -q -o "$zip" -d "$trial/zip"
for f in LICENSE.txt THIRD-PARTY-NOTICES.txt licenses/Qt/GPL-3.0.txt licenses/Qt/LGPL-3.0.txt licenses/Qt/Qt.txt; do
    crlf_only "$(ls -d "$trial"/zip/*/)$f" || fail "$f in the zip does not have CR LF line ends"
done
# The bill of materials against the program in the zip: the Qt and libpng versions in morvela.exe's bytes are
# the bill's. The same check must refuse a bill that names another libpng, or another Qt.
unzipped=$(ls -d "$trial"/zip/*/)
python3 "$root/windows/thirdparty.py" check "$unzipped/morvela.exe" "$unzipped/morvela.spdx.json" ||
    fail "the bill of materials does not match morvela.exe"
for wrong in '"name": "qtbase",' '"pkg:github/pnggroup/libpng@'; do
    python3 - "$unzipped/morvela.spdx.json" "$trial/wrong.spdx.json" "$wrong" <<'PY'
import json, sys
bill = json.load(open(sys.argv[1], encoding="utf-8"))
for p in bill["packages"]:
    if sys.argv[3] in json.dumps(p, ensure_ascii=False):
        p["versionInfo"] = "0.0.1"
json.dump(bill, open(sys.argv[2], "w", encoding="utf-8"))
PY
    if python3 "$root/windows/thirdparty.py" check "$unzipped/morvela.exe" "$trial/wrong.spdx.json" 2>/dev/null; then
        fail "the check accepts a bill whose versions are not the program's ($wrong ... 0.0.1)"
    fi
done
echo "$(python3 "$root/windows/thirdparty.py" check "$unzipped/morvela.exe" "$unzipped/morvela.spdx.json"); a bill with another Qt or libpng version is refused"

key_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\Morvela'
# The value of one registry value (REG_SZ text, or REG_DWORD as 0x...), empty when it is not there. reg.exe
# writes in the console's code page (936 here); /reg:64 is the view a 64-bit Windows program sees (the entries
# of both the 32-bit installer and Windows' own Settings live there).
reg_value() {
    wine reg query "$1\\$key_path" /v "$2" /reg:64 2>/dev/null | iconv -f GBK -t UTF-8 | tr -d '\r' |
        sed -n "s/^ *$2 *REG_[A-Z]* *//p"
}
has_key() { wine reg query "$1\\$key_path" /reg:64 >/dev/null 2>&1; }
# Runs a Windows program and waits until it and everything it started have ended.
run() { wine "$@" >/dev/null 2>&1 || true; wineserver --wait; }
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
files_in() { (cd "$1" && find . -type f | sed 's#^\./##' | LC_ALL=C sort | tr '\n' ' '); }
installed_files="LICENSE.txt THIRD-PARTY-NOTICES.txt Uninstall.exe licenses/Qt/GPL-3.0.txt licenses/Qt/LGPL-3.0.txt licenses/Qt/Qt.txt morvela.exe morvela.spdx.json "
user_programs=$(unix_path "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs")
user_menu=$(unix_path "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
common_menu=$(unix_path "$(wine cmd /c echo %ProgramData% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
program_files=$(unix_path 'C:\Program Files')

# What an installation left: its files, its shortcut, its entry in the hive, and nothing in the other hive.
check_installed() { # HIVE FOLDER(unix) MENU(unix) VERSION
    local hive=$1 dir=$2 menu=$3 version=$4 other=HKLM
    [ "$hive" = HKLM ] && other=HKCU
    [ "$(files_in "$dir")" = "$installed_files" ] || fail "$dir holds: $(files_in "$dir")"
    cmp -s "$dir/morvela.exe" app/morvela.exe || fail "the installed morvela.exe is not the built one"
    for f in LICENSE.txt THIRD-PARTY-NOTICES.txt licenses/Qt/GPL-3.0.txt licenses/Qt/LGPL-3.0.txt licenses/Qt/Qt.txt; do
        crlf_only "$dir/$f" || fail "the installed $f does not have CR LF line ends"
    done
    cmp -s "$dir/morvela.spdx.json" windows/thirdparty/morvela.spdx.json ||
        fail "the installed morvela.spdx.json is not the one made with the program"
    [ -f "$menu/Morvela.lnk" ] || fail "no shortcut Morvela.lnk in $menu"
    has_key "$hive" || fail "no entry $hive\\$key_path"
    ! has_key "$other" || fail "an entry under $other too"
    local windir
    windir=$(reg_value "$hive" InstallLocation)
    [ "$(unix_path "$windir")" = "$dir" ] || fail "InstallLocation is $windir"
    [ "$(reg_value "$hive" DisplayName)" = Morvela ] || fail "DisplayName is $(reg_value "$hive" DisplayName)"
    [ "$(reg_value "$hive" DisplayVersion)" = "$version" ] || fail "DisplayVersion is $(reg_value "$hive" DisplayVersion)"
    [ "$(reg_value "$hive" Publisher)" = 莫薇拉 ] || fail "Publisher is $(reg_value "$hive" Publisher)"
    [ "$(reg_value "$hive" DisplayIcon)" = "$windir\\morvela.exe,0" ] || fail "DisplayIcon is $(reg_value "$hive" DisplayIcon)"
    [ "$(reg_value "$hive" UninstallString)" = "\"$windir\\Uninstall.exe\"" ] ||
        fail "UninstallString is $(reg_value "$hive" UninstallString)"
    [ "$(reg_value "$hive" QuietUninstallString)" = "\"$windir\\Uninstall.exe\" /S" ] ||
        fail "QuietUninstallString is $(reg_value "$hive" QuietUninstallString)"
    [ "$(reg_value "$hive" NoModify)" = 0x1 ] || fail "NoModify is $(reg_value "$hive" NoModify)"
    [ "$(reg_value "$hive" NoRepair)" = 0x1 ] || fail "NoRepair is $(reg_value "$hive" NoRepair)"
    # EstimatedSize is in KiB: within a few KiB of what the folder holds.
    local size kib
    size=$(reg_value "$hive" EstimatedSize)
    kib=$(find "$dir" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
    [ -n "$size" ] && [ $((size)) -ge $((kib - 8)) ] && [ $((size)) -le $((kib + 8)) ] ||
        fail "EstimatedSize is $size, the folder holds $kib KiB"
    # One entry named Morvela in all.
    [ "$( (wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /reg:64 2>/dev/null
          wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /reg:64 2>/dev/null) |
          iconv -f GBK -t UTF-8 | tr -d '\r' | grep -c 'DisplayName *REG_SZ *Morvela$')" = 1 ] || fail "more than one entry Morvela"
}

# Silent uninstall the way Windows runs it, by the entry's QuietUninstallString ("PROGRAM" /S; its form was
# checked above): what was installed goes, a file the user put into the folder stays (and the folder with it).
check_uninstall() { # HIVE FOLDER(unix) MENU(unix)
    local hive=$1 dir=$2 menu=$3 quiet
    printf '用户自己的笔记\r\n' >"$dir/我的笔记.txt"
    quiet=$(reg_value "$hive" QuietUninstallString)
    run "$(sed -n 's/^"\(.*\)" \/S$/\1/p' <<<"$quiet")" /S
    for _ in $(seq 30); do
        [ -e "$dir/morvela.exe" ] || break
        sleep 1
    done
    [ "$(files_in "$dir")" = "我的笔记.txt " ] || fail "after uninstalling, $dir holds: $(files_in "$dir")"
    [ -z "$(find "$dir" -mindepth 1 -type d)" ] || fail "the uninstaller left folders in $dir"
    [ ! -e "$menu/Morvela.lnk" ] || fail "the uninstaller left the shortcut in $menu"
    ! has_key "$hive" || fail "the uninstaller left $hive\\$key_path"
    rm -rf "$dir"
}

# For the current user: 0.9.0, then 1.0.0 over it.
user_dir=$user_programs/Morvela
run "$old_installer" /S
[ -f "$user_dir/0.9.0-notes.txt" ] || fail "the 0.9.0 installer did not install for the current user into $user_dir"
[ "$(reg_value HKCU DisplayVersion)" = 0.9.0 ] || fail "no 0.9.0 entry under HKCU"
[ ! -e "$program_files/Morvela" ] || fail "a per-user installation wrote into Program Files"
run "$installer" /S
check_installed HKCU "$user_dir" "$user_menu" 1.0.0
echo "for the current user, upgraded from 0.9.0: ${user_dir#"$WINEPREFIX"/} holds $(files_in "$user_dir")"

# The installed program starts and shows its window.
wine "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs\\Morvela\\morvela.exe" >/dev/null 2>&1 &
window=$(wait_for_window 60 --name '^Morvela$') || fail "the installed program showed no window named Morvela"
echo "the installed program shows its window: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
wineserver --kill
wineserver --wait 2>/dev/null || true

check_uninstall HKCU "$user_dir" "$user_menu"
echo "uninstalled for the current user: nothing left but the user's own file"

# /D= chooses the folder (a name with a blank and Chinese characters).
# Through cmd, so that the line reaches the installer as typed: NSIS takes /D= last and unquoted.
run cmd /c "$(winepath -w "$installer" | tr -d '\r') /S /D=C:\应用 程序\Morvela"
chosen=$(unix_path 'C:\应用 程序\Morvela')
check_installed HKCU "$chosen" "$user_menu" 1.0.0
check_uninstall HKCU "$chosen" "$user_menu"
rmdir "$(dirname "$chosen")"
echo "/D= honoured: installed into and uninstalled from C:\\应用 程序\\Morvela"

# For everyone: 0.9.0, then 1.0.0 over it, then uninstalled.
all_dir=$program_files/Morvela
run "$old_installer" /AllUsers /S
[ -f "$all_dir/0.9.0-notes.txt" ] || fail "the 0.9.0 installer did not install for everyone into $all_dir"
[ "$(reg_value HKLM DisplayVersion)" = 0.9.0 ] || fail "no 0.9.0 entry under HKLM"
run "$installer" /AllUsers /S
check_installed HKLM "$all_dir" "$common_menu" 1.0.0
echo "for everyone, upgraded from 0.9.0: ${all_dir#"$WINEPREFIX"/} holds $(files_in "$all_dir")"
check_uninstall HKLM "$all_dir" "$common_menu"
echo "uninstalled for everyone: nothing left but the user's own file"
