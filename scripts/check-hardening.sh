#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the protections of linked programs:
#   Windows (PE):  ASLR (DYNAMIC_BASE) with high-entropy addresses (HIGH_ENTROPY_VA), DEP (NX_COMPAT),
#                  relocations kept (.reloc), stack protector and fortified calls (libssp's __stack_chk_fail and
#                  __chk_fail linked in: the program is stripped, so their messages are what shows them), read by
#                  windows/pe.py; and only KnownDLLs imported, the rest delay-loaded, DependentLoadFlags, the
#                  manifest (scripts/check-windows-exe.sh);
#   Linux (ELF):   position-independent (ET_DYN with DF_1_PIE), RELRO (a GNU_RELRO segment) with BIND_NOW (so all
#                  of it is read-only), stack protector (__stack_chk_fail) and fortified calls (__*_chk; a
#                  printf-family call without its __*_chk twin shows a build without them), read by readelf.
#   scripts/check-hardening.sh [PROGRAM...]
# Without arguments: build-windows/app/morvela.exe and build/app/morvela, those that exist. Exits non-zero,
# naming each missing protection, when one is missing (cmake/Hardening.cmake sets them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
    for p in "$root/build-windows/app/morvela.exe" "$root/build/app/morvela"; do
        [ -f "$p" ] && programs+=("$p")
    done
    [ ${#programs[@]} -gt 0 ] || { echo "no program to check: build first, or name one" >&2; exit 2; }
fi

status=0
missing() {
    echo "  MISSING: $1"
    status=1
}
passed() { echo "  ok: $1"; }

check_pe() {
    local exe=$1
    "$root/windows/pe.py" hardening "$exe" || status=1
    if "$root/scripts/check-windows-exe.sh" "$exe" >/dev/null; then
        passed "imports only KnownDLLs (the rest delay-loaded), DependentLoadFlags, manifest"
    else
        missing "imports beyond the KnownDLLs, no DependentLoadFlags, no manifest, or too large (scripts/check-windows-exe.sh above)"
    fi
}

check_elf() {
    local elf=$1 header dynamic segments symbols
    header=$(readelf -h "$elf")
    dynamic=$(readelf -d -W "$elf")
    segments=$(readelf -l -W "$elf")
    symbols=$(readelf --dyn-syms -W "$elf")
    if grep -Eq 'Type:[[:space:]]+DYN' <<<"$header" && grep -E '\(FLAGS_1\)' <<<"$dynamic" | grep -qw PIE; then
        passed "PIE"
    else
        missing "PIE: not a position-independent executable (ET_DYN with DF_1_PIE)"
    fi
    if grep -qw GNU_RELRO <<<"$segments"; then passed "RELRO (GNU_RELRO)"; else missing "RELRO: no GNU_RELRO segment (-z relro)"; fi
    if grep -E '\((FLAGS|FLAGS_1|BIND_NOW)\)' <<<"$dynamic" | grep -Eqw 'BIND_NOW|NOW'; then
        passed "BIND_NOW"
    else
        missing "BIND_NOW: relocations resolved lazily, so RELRO is partial (-z now)"
    fi
    if grep -qw '__stack_chk_fail' <<<"$symbols"; then
        passed "stack protector (__stack_chk_fail)"
    else
        missing "stack protector: no __stack_chk_fail (-fstack-protector-strong)"
    fi
    # _FORTIFY_SOURCE=2 turns a call into its checking __*_chk twin where the compiler cannot prove it safe, and
    # every call of the printf family always. Our code may have no call of the first kind (each memcpy of a size
    # known to fit), but a printf-family import without its twin shows a build without fortify.
    local fortified unfortified
    fortified=$(awk '$7 == "UND" && $8 ~ /^__[a-z0-9_]+_chk(@|$)/ && $8 !~ /^__stack_chk/ {sub(/@.*/, "", $8); print $8}' <<<"$symbols" |
        sort -u | tr '\n' ' ')
    unfortified=$(awk '$7 == "UND" {sub(/@.*/, "", $8); print $8}' <<<"$symbols" |
        grep -Ex '(v?(f|s|sn|d|as)?printf|v?syslog|v?(f)?wprintf|v?swprintf)' | sort -u | tr '\n' ' ' || true)
    if [ -n "$unfortified" ]; then
        missing "fortified calls: ${unfortified% } called plainly, not as __*_chk (-D_FORTIFY_SOURCE=2 with optimization)"
    elif [ -n "$fortified" ]; then
        passed "fortified calls (${fortified% })"
    else
        passed "fortified calls: none needed (no call the compiler could not prove safe, no printf-family call)"
    fi
}

for program in "${programs[@]}"; do
    if [ ! -f "$program" ]; then
        echo "$program: no such file" >&2
        status=1
        continue
    fi
    if readelf -h "$program" >/dev/null 2>&1; then
        echo "$program (ELF):"
        check_elf "$program"
    elif x86_64-w64-mingw32-objdump -f "$program" 2>/dev/null | grep -q 'pei-x86-64'; then
        echo "$program (PE):"
        check_pe "$program"
    else
        echo "$program: neither an ELF nor a PE x86-64 program" >&2
        status=1
    fi
done
if [ $status -ne 0 ]; then
    echo "hardening check failed: see MISSING above" >&2
else
    echo "hardening check passed"
fi
exit $status
