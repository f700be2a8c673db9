#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Windows packages from the Windows build (scripts/build-windows.sh), and tries the installer as a
# user would, under Wine (a Chinese Windows, on a virtual X display):
# - for the current user (no administrator): %LOCALAPPDATA%\Programs\Morvela, the user's Start menu, HKCU;
# - while Morvela runs (0.9.0, the same installer made at version 0.9.0 with one more file, installed and
#   started, or another copy of Morvela started): a silent upgrade and a silent uninstall end with exit code 3
#   and leave the installation whole;
# - once it is closed, an upgrade in place from 0.9.0: one entry, the new files, nothing of the old one left;
# - the installed program starts and shows its window;
# - silent uninstall by the entry's QuietUninstallString: exactly what was installed goes, a file of the
#   user's in the folder stays; no copy of the uninstaller stays in %TEMP%;
# - /D= chooses the folder; uninstalled by the uninstaller in the folder (as opened there, so NSIS runs it as a
#   copy in %TEMP%), everything goes, the folder above that the installer made too, and the copy in %TEMP%;
# - the longest folder the installer takes (every installed file's path within Windows' 259 characters) works,
#   the program starts from it; one character more is refused (exit code 2, nothing made);
# - /AllUsers: Program Files, the common Start menu, HKLM, also upgraded from 0.9.0 and uninstalled;
# - then scripts/test-installer-kills.py: the upgrade and the uninstallation cut off (SIGKILL, a power cut) at
#   every moment, and a full disk, silent and interactive.
# The licence texts and the third-party notices in the zip and the installer have CR LF line ends; the bill of
# materials beside morvela.exe names the Qt and libpng versions the program's own bytes carry (and the check of
# that refuses a bill with another version).
#   build-windows/Morvela-1.0.0-win64.zip   portable: morvela.exe, its licence texts, notices and bill of materials
#   build-windows/Morvela-1.0.0-win64.exe   installer (NSIS), see windows/NSIS.template.in
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVELA_WINDOWS_BUILD_DIR:-$root/build-windows}
# shellcheck source=lib.sh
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

# NSIS's stub shows its own texts before any language is loaded: none of them is left in English
# (windows/installer-stub.py).
for text in 'unpacking data' 'verifying installer' 'Error launching installer' 'integrity check has failed' \
    'Error writing temporary file' 'NSIS Error'; do
    ! strings -el "$installer" | grep -q -F "$text" || fail "the installer holds NSIS's English text \"$text\""
done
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
# The file ends with CR LF, and every line ended by LF has its CR.
crlf_only() {
    [ "$(tail -c 2 "$1" | od -An -tx1 | tr -d ' \n')" = 0d0a ] && [ "$(grep -c $'\r$' "$1")" = "$(wc -l <"$1")" ]
}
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
# Runs a Windows program and waits until it and everything it started have ended (while Morvela runs, started
# by start_installed: until the program has ended).
wait_for_all=yes
settle() { [ "$wait_for_all" = no ] || wineserver --wait; }
run() { wine "$@" >/dev/null 2>&1 || true; settle; }
# The same, and prints the program's exit code.
run_code() {
    local code=0
    wine "$@" >/dev/null 2>&1 || code=$?
    settle
    echo "$code"
}
# Runs a Windows command line as it stands (an entry's QuietUninstallString: a quoted program, and _?= unquoted
# at the end) from a batch file in the console's code page, waits, and prints its exit code.
run_line_code() {
    local batch=$WINEPREFIX/drive_c/morvela-run-line.bat code=0
    printf '@%s\r\n@exit %%ERRORLEVEL%%\r\n' "$1" | iconv -f UTF-8 -t GBK >"$batch"
    wine cmd /c 'C:\morvela-run-line.bat' >/dev/null 2>&1 || code=$?
    settle
    rm -f "$batch"
    echo "$code"
}
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
files_in() { (cd "$1" && find . -type f | sed 's#^\./##' | LC_ALL=C sort | tr '\n' ' '); }
installed_files="LICENSE.txt THIRD-PARTY-NOTICES.txt Uninstall.exe licenses/Qt/GPL-3.0.txt licenses/Qt/LGPL-3.0.txt licenses/Qt/Qt.txt morvela.exe morvela.spdx.json "
temp_dir=$(unix_path "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')")
user_programs=$(unix_path "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs")
user_menu=$(unix_path "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
common_menu=$(unix_path "$(wine cmd /c echo %ProgramData% 2>/dev/null | tr -d '\r')\\Microsoft\\Windows\\Start Menu\\Programs")
program_files=$(unix_path 'C:\Program Files')

# What an installation left: its files, its shortcut, its entry in the hive, and nothing in the other hive.
check_installed() { # HIVE FOLDER(unix) MENU(unix) VERSION [FILES]
    local hive=$1 dir=$2 menu=$3 version=$4 files=${5:-$installed_files} other=HKLM
    [ "$hive" = HKLM ] && other=HKCU
    [ "$(files_in "$dir")" = "$files" ] || fail "$dir holds: $(files_in "$dir")"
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
    # Run in place (_?=), so that whoever starts it gets its exit code.
    [ "$(reg_value "$hive" UninstallString)" = "\"$windir\\Uninstall.exe\" _?=$windir" ] ||
        fail "UninstallString is $(reg_value "$hive" UninstallString)"
    [ "$(reg_value "$hive" QuietUninstallString)" = "\"$windir\\Uninstall.exe\" /S _?=$windir" ] ||
        fail "QuietUninstallString is $(reg_value "$hive" QuietUninstallString)"
    # The files, for the next version to know which of them it does not carry: all but the uninstaller.
    local listed expected
    listed=$(reg_value "$hive" InstalledFiles | tr '|' '\n' | sed 's#\\#/#g' | LC_ALL=C sort | tr '\n' ' ')
    expected=$(tr ' ' '\n' <<<"$files" | grep -v -x -e Uninstall.exe -e '' | LC_ALL=C sort | tr '\n' ' ')
    [ "$listed" = "$expected" ] || fail "InstalledFiles is $(reg_value "$hive" InstalledFiles), not $expected"
    [ "$(reg_value "$hive" NoModify)" = 0x1 ] || fail "NoModify is $(reg_value "$hive" NoModify)"
    [ "$(reg_value "$hive" NoRepair)" = 0x1 ] || fail "NoRepair is $(reg_value "$hive" NoRepair)"
    # EstimatedSize is in KiB: within a few KiB of what the folder holds.
    local size kib
    size=$(reg_value "$hive" EstimatedSize)
    kib=$(find "$dir" -type f -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1024) }')
    { [ -n "$size" ] && [ $((size)) -ge $((kib - 8)) ] && [ $((size)) -le $((kib + 8)) ]; } ||
        fail "EstimatedSize is $size, the folder holds $kib KiB"
    # One entry named Morvela in all.
    [ "$( (wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /reg:64 2>/dev/null
          wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s /reg:64 2>/dev/null) |
          iconv -f GBK -t UTF-8 | tr -d '\r' | grep -c 'DisplayName *REG_SZ *Morvela$')" = 1 ] || fail "more than one entry Morvela"
}

# What %TEMP% holds, to see that the uninstaller leaves no copy of itself there.
temp_listing() { (cd "$temp_dir" 2>/dev/null && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' '); }

# Silent uninstall the way Windows runs it, by the entry's QuietUninstallString (its form was checked above):
# exit code 0, what was installed goes, a file the user put into the folder stays (and the folder with it);
# nothing is left in %TEMP%.
check_uninstall() { # HIVE FOLDER(unix) MENU(unix)
    local hive=$1 dir=$2 menu=$3 temp_before code
    printf '用户自己的笔记\r\n' >"$dir/我的笔记.txt"
    temp_before=$(temp_listing)
    code=$(run_line_code "$(reg_value "$hive" QuietUninstallString)")
    [ "$code" = 0 ] || fail "the uninstaller ended with exit code $code"
    [ "$(files_in "$dir")" = "我的笔记.txt " ] || fail "after uninstalling, $dir holds: $(files_in "$dir")"
    [ -z "$(find "$dir" -mindepth 1 -type d)" ] || fail "the uninstaller left folders in $dir"
    [ ! -e "$menu/Morvela.lnk" ] || fail "the uninstaller left the shortcut in $menu"
    ! has_key "$hive" || fail "the uninstaller left $hive\\$key_path"
    [ "$(temp_listing)" = "$temp_before" ] || fail "the uninstaller left in %TEMP%: $(temp_listing)"
    rm -rf "$dir"
}

# Starts the program in FOLDER (Windows path) and waits for its window.
start_installed() {
    wait_for_all=no
    wine "$1\\morvela.exe" >/dev/null 2>&1 &
    wait_for_window 60 --name '^Morvela$' >/dev/null || fail "the program in $1 showed no window named Morvela"
}
# Closes it (and whatever else runs in the prefix).
close_programs() {
    wineserver --kill
    wineserver --wait 2>/dev/null || true
    wait_for_all=yes
}

# For the current user: 0.9.0, then 1.0.0 over it.
user_dir=$user_programs/Morvela
user_windir=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')\\Programs\\Morvela
old_files="0.9.0-notes.txt $installed_files"
run "$old_installer" /S
[ -f "$user_dir/0.9.0-notes.txt" ] || fail "the 0.9.0 installer did not install for the current user into $user_dir"
[ "$(reg_value HKCU DisplayVersion)" = 0.9.0 ] || fail "no 0.9.0 entry under HKCU"
[ ! -e "$program_files/Morvela" ] || fail "a per-user installation wrote into Program Files"

# While Morvela runs, neither a silent upgrade nor a silent uninstallation changes anything, and both say so by
# their exit code.
start_installed "$user_windir"
code=$(run_code "$installer" /S)
[ "$code" = 3 ] || fail "upgrading while Morvela runs ended with exit code $code"
check_installed HKCU "$user_dir" "$user_menu" 0.9.0 "$old_files"
code=$(run_line_code "$(reg_value HKCU QuietUninstallString)")
[ "$code" = 3 ] || fail "uninstalling while Morvela runs ended with exit code $code"
check_installed HKCU "$user_dir" "$user_menu" 0.9.0 "$old_files"
close_programs
# The same when the Morvela that runs is another copy, which holds no installed file: its mark alone stops them.
start_installed "$(winepath -w "$build/app" | tr -d '\r')"
code=$(run_code "$installer" /S)
[ "$code" = 3 ] || fail "upgrading while a Morvela from elsewhere runs ended with exit code $code"
code=$(run_line_code "$(reg_value HKCU QuietUninstallString)")
[ "$code" = 3 ] || fail "uninstalling while a Morvela from elsewhere runs ended with exit code $code"
check_installed HKCU "$user_dir" "$user_menu" 0.9.0 "$old_files"
close_programs
echo "while Morvela ran (installed, or another copy), a silent upgrade and a silent uninstall ended with exit code 3 and left 0.9.0 whole"

code=$(run_code "$installer" /S)
[ "$code" = 0 ] || fail "upgrading from 0.9.0 ended with exit code $code"
check_installed HKCU "$user_dir" "$user_menu" 1.0.0
echo "for the current user, upgraded from 0.9.0: ${user_dir#"$WINEPREFIX"/} holds $(files_in "$user_dir")"

# The installed program starts and shows its window.
start_installed "$user_windir"
echo "the installed program shows its window: $(xdotool getwindowgeometry "$(xdotool search --name '^Morvela$' | head -1)" | tr '\n' ' ')"
close_programs

check_uninstall HKCU "$user_dir" "$user_menu"
echo "uninstalled for the current user: nothing left but the user's own file"

# /D= chooses the folder (a name with a blank and Chinese characters; C:\应用 程序 does not exist yet).
# Through cmd, so that the line reaches the installer as typed: NSIS takes /D= last and unquoted.
run cmd /c "$(winepath -w "$installer" | tr -d '\r') /S /D=C:\应用 程序\Morvela"
chosen=$(unix_path 'C:\应用 程序\Morvela')
check_installed HKCU "$chosen" "$user_menu" 1.0.0
# Uninstalled as opened from the folder (no _?=): NSIS runs it as a copy of itself in %TEMP%.
temp_before=$(temp_listing)
code=$(run_code "$chosen/Uninstall.exe" /S)
[ "$code" = 0 ] || fail "the uninstaller opened from the folder ended with exit code $code"
[ ! -e "$(dirname "$chosen")" ] || fail "after uninstalling, C:\\应用 程序 holds: $(cd "$(dirname "$chosen")" && find . | tr '\n' ' ')"
[ ! -e "$user_menu/Morvela.lnk" ] || fail "the uninstaller left the shortcut in $user_menu"
! has_key HKCU || fail "the uninstaller left HKCU\\$key_path"
[ "$(temp_listing)" = "$temp_before" ] || fail "the uninstaller left in %TEMP%: $(temp_listing)"
echo "/D= honoured: installed into C:\\应用 程序\\Morvela; uninstalled, with the folder above it and the copy in %TEMP%"

# The longest folder: every installed file's path within 259 characters (Windows' MAX_PATH, 260 with the closing
# NUL), every folder's within 247 (CreateDirectory keeps room for an 8.3 name). Its length follows from the
# longest paths in the package; one character more is refused.
longest_file=$(for f in $installed_files; do echo "${#f}"; done | sort -n | tail -1)
longest_folder=$(for f in $installed_files; do d=${f%/*}; [ "$d" = "$f" ] || echo "${#d}"; done | sort -n | tail -1)
longest_dir=$((259 - 1 - longest_file))
[ -z "$longest_folder" ] || [ $((247 - 1 - longest_folder)) -ge "$longest_dir" ] || longest_dir=$((247 - 1 - longest_folder))
long_folder() { # LENGTH: C:\aaa...\bbb... of that many characters
    local a=$((($1 - 4) / 2)) b
    b=$(($1 - 4 - a))
    printf 'C:\\%s\\%s' "$(head -c "$a" /dev/zero | tr '\0' a)" "$(head -c "$b" /dev/zero | tr '\0' b)"
}
long=$(long_folder "$longest_dir")
[ "${#long}" = "$longest_dir" ] || fail "made a folder name of ${#long} characters, not $longest_dir"
too_long=$(long_folder $((longest_dir + 1)))
windows_installer=$(winepath -w "$installer" | tr -d '\r')
code=$(run_line_code "\"$windows_installer\" /S /D=$too_long")
[ "$code" = 2 ] || fail "a folder of $((longest_dir + 1)) characters: the installer ended with exit code $code"
{ [ ! -e "$(unix_path "${too_long%\\*}")" ] && ! has_key HKCU; } || fail "a folder of $((longest_dir + 1)) characters was not refused"
code=$(run_line_code "\"$windows_installer\" /S /D=$long")
[ "$code" = 0 ] || fail "a folder of $longest_dir characters: the installer ended with exit code $code"
check_installed HKCU "$(unix_path "$long")" "$user_menu" 1.0.0
start_installed "$long"
close_programs
code=$(run_line_code "$(reg_value HKCU QuietUninstallString)")
{ [ "$code" = 0 ] && [ ! -e "$(unix_path "${long%\\*}")" ]; } || fail "could not uninstall from the folder of $longest_dir characters"
echo "the longest folder, $longest_dir characters: installed, the program starts, uninstalled; one more is refused"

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

# The upgrade and the uninstallation cut off at every moment, and a full disk, in a Wine prefix of their own.
python3 "$root/scripts/test-installer-kills.py" "$build"
