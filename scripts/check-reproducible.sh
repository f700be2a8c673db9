#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release twice from the last commit (HEAD; uncommitted changes do not count) and checks that both
# builds give the same bytes: morvela.exe, the portable zip, the NSIS installer and the .deb
# (scripts/build-release.sh). The two builds differ in everything that must not matter:
#   the folder (two fresh clones at different depths, the output folder inside the clone or beside it),
#   the time (one after the other, the clones checked out at different times),
#   the time zone (UTC, Asia/Shanghai), the umask (022, 002) and the locale (C.UTF-8, zh_CN.UTF-8).
# ccache is off (CCACHE_DISABLE=1), so both builds compile everything. Where a file differs, diffoscope shows
# how if it is installed; otherwise a hint from cmp and the file's own listing tools.
#   scripts/check-reproducible.sh [work folder]     (default: a fresh temporary folder, removed afterwards)
# MORVELA_QT_MINGW names the Qt for MinGW, as for scripts/build-windows.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse HEAD)
if [ $# -gt 0 ]; then
    work=$1
    mkdir -p "$work"
    work=$(cd "$work" && pwd)
    keep=yes
else
    work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-reproducible.XXXXXX")
    keep=no
fi
# shellcheck disable=SC2317 # called by the EXIT trap
cleanup() { [ "$keep" = yes ] || rm -rf "$work"; }
trap cleanup EXIT
"$root/scripts/install-deps.sh" --windows
if [ -n "${MORVELA_QT_MINGW:-}" ] && [ -e "$MORVELA_QT_MINGW" ]; then
    MORVELA_QT_MINGW=$(cd "$(dirname "$MORVELA_QT_MINGW")" && pwd)/$(basename "$MORVELA_QT_MINGW")
    export MORVELA_QT_MINGW
fi
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    echo "note: the tree has uncommitted changes; this checks commit $commit as committed"
fi

start=$(date +%s)
# build NAME CLONE OUTPUT TZ UMASK LOCALE: a fresh clone of the commit, then the release files, in a clean
# environment of their own.
build() {
    local name=$1 clone=$2 output=$3 tz=$4 mask=$5 locale=$6 began
    began=$(date +%s)
    rm -rf "$clone"
    mkdir -p "$(dirname "$clone")"
    git clone --quiet --no-checkout "$root" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
    echo "== build $name: $clone -> $output (TZ=$tz, umask $mask, LC_ALL=$locale)"
    (
        umask "$mask"
        unset SOURCE_DATE_EPOCH
        export TZ=$tz LANG=$locale LC_ALL=$locale CCACHE_DISABLE=1
        "$clone/scripts/build-release.sh" "$output"
    ) >"$work/$name.log" 2>&1 || {
        tail -40 "$work/$name.log"
        echo "build $name failed (log: $work/$name.log)" >&2
        keep=yes
        exit 1
    }
    echo "   $(($(date +%s) - began)) s"
}
build first "$work/a/morvela" "$work/a/morvela/build-release" UTC 022 C.UTF-8
build second "$work/b/deeper/folder/morvela-src" "$work/b/deeper/release" Asia/Shanghai 002 zh_CN.UTF-8
built=$(date +%s)
# The processor time the builds took (user and system, of every process they started): on a machine shared with
# other work the wall-clock time says little.
times >"$work/times"
cpu=$(tail -n 1 "$work/times" | awk '{
    split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%.0f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }')

# Why two files differ: diffoscope if it is there, else what cmp and the format's own tools show.
explain() {
    local a=$1 b=$2
    if command -v diffoscope >/dev/null 2>&1; then
        diffoscope --text - --max-report-size 200000 "$a" "$b" | head -n 150 || true
        return
    fi
    echo "   first differing bytes (offset, octal values): $(cmp -l "$a" "$b" 2>/dev/null | head -n 5 | tr -s ' \n' ' ')"
    echo "   $(cmp -l "$a" "$b" 2>/dev/null | wc -l) bytes differ; sizes $(stat -c %s "$a") and $(stat -c %s "$b")"
    local listing=
    case "$a" in
        *.deb) listing='ar tv FILE; dpkg-deb --ctrl-tarfile FILE | tar tvv --full-time; dpkg-deb --fsys-tarfile FILE | tar tvv --full-time' ;;
        *.zip) listing='TZ=UTC zipinfo -v FILE' ;;
        *.exe) listing='x86_64-w64-mingw32-objdump -x FILE' ;;
    esac
    if [ -n "$listing" ]; then
        diff <(bash -c "${listing//FILE/$a}" 2>&1 | sed "s#$a#FILE#g") \
            <(bash -c "${listing//FILE/$b}" 2>&1 | sed "s#$b#FILE#g") | head -n 40 || true
    fi
    case "$a" in
        *.deb) echo "   hint: file times and order (SOURCE_DATE_EPOCH, cmake/ReproducibleStaging.cmake), modes (umask), or the program inside (extract both and compare usr/bin/morvela)" ;;
        *.zip) echo "   hint: entry order, times (TZ, SOURCE_DATE_EPOCH) or extra fields (cmake/ReproducibleZip.cmake), or morvela.exe inside" ;;
        *-win64.exe) echo "   hint: the files packed (morvela.exe, licences) or file dates recorded by NSIS (SetDateSave)" ;;
        *.exe) echo "   hint: the PE time stamp (--no-insert-timestamp), folder names (-ffile-prefix-map), resource times (rcc and SOURCE_DATE_EPOCH)" ;;
    esac
}

status=0
echo "== comparing"
a=$work/a/morvela/build-release
b=$work/b/deeper/release
while read -r sum name; do
    if [ ! -f "$b/$name" ]; then
        echo "DIFFERS: $name is missing from the second build"
        status=1
    elif cmp -s "$a/$name" "$b/$name"; then
        echo "same:    $name  $sum"
    else
        echo "DIFFERS: $name"
        explain "$a/$name" "$b/$name"
        status=1
    fi
done <"$a/SHA256SUMS"
cmp -s "$a/SHA256SUMS" "$b/SHA256SUMS" || { echo "DIFFERS: SHA256SUMS"; status=1; }
end=$(date +%s)
echo "Reproducibility check of $commit: two builds $((built - start)) s ($cpu s of processor time), comparison $((end - built)) s, in all $((end - start)) s"
if [ $status -ne 0 ]; then
    keep=yes
    echo "the two builds differ; both are kept in $work" >&2
else
    echo "both builds give the same bytes"
fi
exit $status
