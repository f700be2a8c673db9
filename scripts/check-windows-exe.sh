#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built morvela.exe:
#   check-windows-exe.sh morvela.exe [morvela.manifest]
# - its static imports are KnownDLLs only (which Windows always loads from the system folder) and Windows' API
#   sets; every other system DLL it uses is delay-loaded, after the program limited the search to the system folder;
# - its load configuration tells Windows to resolve the static imports from the system folder only
#   (DependentLoadFlags = LOAD_LIBRARY_SEARCH_SYSTEM32);
# - it embeds an application manifest (the given file, byte for byte, when one is given) that runs it as the user
#   who starts it, names Windows 10 and 11, declares Qt's Per-Monitor v2 DPI awareness and sets no code page;
# - it is at most 18.5 MB.
# windows/pe.py reads the PE file.
set -euo pipefail
exe=${1:?morvela.exe}
manifest=${2:-}
pe=$(dirname "$0")/../windows/pe.py
# The KnownDLLs of Windows 10 and 11 (HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\KnownDLLs).
known='^(advapi32|clbcatq|combase|comdlg32|coml2|difxapi|gdi32|gdiplus|imagehlp|imm32|kernel32|msctf|msvcrt|normaliz|nsi|ole32|oleaut32|psapi|rpcrt4|sechost|setupapi|shcore|shell32|shlwapi|user32|wldap32|ws2_32|api-ms-win-[a-z0-9-]+)\.dll$'
bad=0
imports=$("$pe" imports "$exe")
while read -r dll; do
    if [[ ! ${dll,,} =~ $known ]]; then
        echo "$exe imports $dll, which is no KnownDLL: Windows would look for it beside the program first" >&2
        bad=1
    fi
done <<<"$imports"

load_config=$("$pe" load-config "$exe")
if ! echo "$load_config" | grep -q 'dependent-load-flags=0x800$'; then
    echo "$exe: its load configuration does not limit the static imports to the system folder (${load_config:-none})" >&2
    bad=1
fi

embedded=$("$pe" resource "$exe" 24 1 2>/dev/null || true)
if [ -z "$embedded" ]; then
    echo "$exe embeds no application manifest" >&2
    bad=1
else
    if [ -n "$manifest" ] && ! "$pe" resource "$exe" 24 1 | cmp -s - "$manifest"; then
        echo "$exe: its manifest is not $manifest" >&2
        bad=1
    fi
    for want in 'level="asInvoker"' 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' '>PerMonitorV2<'; do
        grep -qF "$want" <<<"$embedded" || { echo "$exe: its manifest lacks $want" >&2; bad=1; }
    done
    if grep -qi 'activeCodePage' <<<"$embedded"; then
        echo "$exe: its manifest sets a code page (the exports need the system's ANSI code page)" >&2
        bad=1
    fi
fi

size=$(stat -c %s "$exe")
limit=$((185 * 1024 * 1024 / 10))
echo "$(basename "$exe"): $size bytes ($(awk "BEGIN{printf \"%.2f\", $size/1048576}") MB), $load_config, imports: ${imports//$'\n'/ }"
if [ "$size" -gt "$limit" ]; then
    echo "$exe is larger than 18.5 MB" >&2
    bad=1
fi
exit $bad
