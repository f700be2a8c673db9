#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release of the last commit (HEAD; uncommitted changes do not count) twice, once in a clean Debian 12 and
# once on this machine, and checks that both give the same bytes: morvela.exe, the portable zip, the NSIS installer
# and the .deb (scripts/build-release.sh), and that both buildinfos name the same versions of the Debian packages
# both builds used.
#   1. the clean root: a minimal Debian 12 (debootstrap --variant=minbase bookworm) with this machine's suites
#      (bookworm, bookworm-updates, bookworm-security), cached as ~/.cache/morvela/bookworm-minbase-<day>.tar and its
#      downloaded packages in bookworm-apt-archives/ (scripts/lib.sh), unpacked afresh, brought up to date
#      (apt-get upgrade), given only what `scripts/install-deps.sh --windows` installs, and the Qt-for-MinGW
#      tarball (MORVELA_QT_MINGW, mounted read-only into the root); it builds a fresh clone there, as root, in UTC
#      with umask 022 and C.UTF-8, in a mount namespace of its own;
#   2. this machine: a fresh clone at another depth, the output folder beside it, in Asia/Shanghai with umask 002
#      and zh_CN.UTF-8, ccache off (CCACHE_DISABLE=1), after the first (another time).
# Then the signed release (scripts/check-signing.sh, with a throwaway test certificate authority and keys): signed
# in the machine's tree just built, its signatures checked, the signed program and installer tried under Wine; then
# built again in the clean root's tree with the detached signatures attached (build-release.sh --signatures): the
# signed files must be the same bytes. Both re-run build-release.sh in a tree already built, so neither compiles.
# Where a file differs, diffoscope shows how if it is installed; otherwise a hint from cmp and the file's own listing
# tools. Where the two buildinfos name another version of a package, or another commit, SOURCE_DATE_EPOCH or Qt
# tarball, it says which (scripts/buildinfo.py compare); a package only one build used is noted, not a failure.
#   scripts/check-reproducible.sh [--upgrade-machine] [work folder]
#       --upgrade-machine: before its build, this machine's packages that the clean root's buildinfo names at a
#       newer version are upgraded (apt-get install --only-upgrade), as a builder keeps the system up to date: CI
#       does this (its machine may be older than Debian's archive). Without it nothing here is changed.
#       work folder: default a fresh temporary folder, removed afterwards (kept when something failed).
# Needs root (or sudo) and Debian's package archive. MORVELA_QT_MINGW names the Qt-for-MinGW tarball (default: the
# one scripts/build-windows.sh made in the cache).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse HEAD)
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"
upgrade=no
if [ "${1:-}" = --upgrade-machine ]; then
    upgrade=yes
    shift
fi
if [ $# -gt 0 ]; then
    work=$1
    mkdir -p "$work"
    work=$(cd "$work" && pwd)
    keep=yes
else
    work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-reproducible.XXXXXX")
    keep=no
fi
# shellcheck disable=SC2317 # called at exit
cleanup() { [ "$keep" = yes ] || remove_root_folder "$work"; }
at_exit cleanup
"$root/scripts/install-deps.sh" --windows debootstrap
qt=${MORVELA_QT_MINGW:-$morvela_cache/qt6.8.2-mingw-w64-static.tar.xz}
[ -f "$qt" ] || fail "no Qt-for-MinGW tarball $qt: name it in MORVELA_QT_MINGW (docs/windows.md)"
qt=$(cd "$(dirname "$qt")" && pwd)/$(basename "$qt")
export MORVELA_QT_MINGW=$qt
if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    echo "note: the tree has uncommitted changes; this checks commit $commit as committed"
fi
# clone FOLDER: a fresh clone of the commit.
clone() {
    rm -rf "$1"
    mkdir -p "$(dirname "$1")"
    git clone --quiet --no-checkout "$root" "$1"
    git -C "$1" checkout --quiet --detach "$commit"
}
# failed NAME: a build failed: the end of its log, and everything kept.
failed() {
    tail -40 "$work/$1.log"
    keep=yes
    fail "the build $1 failed (log: $work/$1.log)"
}

start=$(date +%s)
tarball=$(debian_root_tarball bookworm --updated) || fail "no Debian 12 root"
clean=$work/root
as_root rm -rf "$clean"
unpack_debian_root "$tarball" "$clean"
clone "$clean/src/morvela"
say "build in the clean root: $tarball + scripts/install-deps.sh --windows -> $clean/src/morvela/build-release (TZ=UTC, umask 022, LC_ALL=C.UTF-8)"
# shellcheck disable=SC2016 # the shell in the root expands its own variables
in_debian_root "$clean" bookworm --bind "$(dirname "$qt")" /opt/toolchains \
    env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive MORVELA_QT_MINGW="/opt/toolchains/$(basename "$qt")" bash -c '
        set -e
        umask 022
        began=$(date +%s)
        apt-get update -q
        apt-get upgrade -y -q
        /src/morvela/scripts/install-deps.sh --windows
        echo "== made ready in $(($(date +%s) - began)) s"
        began=$(date +%s)
        /src/morvela/scripts/build-release.sh /src/morvela/build-release
        echo "== built in $(($(date +%s) - began)) s"
        apt-get autoclean -q' >"$work/root.log" 2>&1 || failed root
sed -n 's/^== \(made ready in\|built in\)/   \1/p' "$work/root.log"
a=$clean/src/morvela/build-release

if [ "$upgrade" = yes ]; then
    mapfile -t older < <(python3 "$root/scripts/buildinfo.py" older "$a"/morvela-*.buildinfo)
    if [ ${#older[@]} -gt 0 ]; then
        say "bringing up to date on this machine: ${older[*]}"
        if ! as_root apt-get -o DPkg::Lock::Timeout=900 update -q >"$work/upgrade.log" 2>&1 ||
            ! as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q \
                --only-upgrade "${older[@]}" >>"$work/upgrade.log" 2>&1; then
            fail "apt-get install --only-upgrade: $(tail -n 20 "$work/upgrade.log")"
        fi
    fi
fi

began=$(date +%s)
b=$work/b/deeper/release
clone "$work/b/deeper/folder/morvela-src"
say "build on this machine: $work/b/deeper/folder/morvela-src -> $b (TZ=Asia/Shanghai, umask 002, LC_ALL=zh_CN.UTF-8)"
(
    umask 002
    unset SOURCE_DATE_EPOCH
    export TZ=Asia/Shanghai LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 CCACHE_DISABLE=1
    "$work/b/deeper/folder/morvela-src/scripts/build-release.sh" "$b"
) >"$work/machine.log" 2>&1 || failed machine
echo "   built in $(($(date +%s) - began)) s"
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
files_differ=no
say "comparing the release files"
while read -r sum name; do
    case "$name" in *.buildinfo) continue ;; esac
    if [ ! -f "$b/$name" ]; then
        echo "DIFFERS: $name is missing from the build on this machine"
        files_differ=yes
    elif cmp -s "$a/$name" "$b/$name"; then
        echo "same:    $name  $sum"
    else
        echo "DIFFERS: $name"
        explain "$a/$name" "$b/$name"
        files_differ=yes
    fi
done <"$a/SHA256SUMS"
[ "$files_differ" = no ] || status=1
say "comparing the buildinfos"
python3 "$root/scripts/buildinfo.py" compare "the clean root" "$a"/morvela-*.buildinfo "this machine" \
    "$b"/morvela-*.buildinfo || {
    status=1
    [ "$upgrade" = yes ] || echo "   (where this machine's are older, --upgrade-machine brings them up to date first)"
}
compared=$(date +%s)

if [ "$files_differ" = no ]; then
    machine_src=$work/b/deeper/folder/morvela-src
    "$machine_src/scripts/check-signing.sh" sign "$machine_src" "$work/signing" || {
        keep=yes
        fail "the signing check failed (kept in $work/signing)"
    }
    signatures=$(cd "$work/signing/signed" && ls Morvela-*-win64-signatures.tar)
    cp "$work/signing/signed/$signatures" "$clean/src/$signatures"
    say "build in the clean root with the detached signatures attached -> $clean/src/signed"
    began=$(date +%s)
    in_debian_root "$clean" bookworm --bind "$(dirname "$qt")" /opt/toolchains \
        env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 \
        MORVELA_QT_MINGW="/opt/toolchains/$(basename "$qt")" bash -c \
        "umask 022 && /src/morvela/scripts/build-release.sh --signatures /src/$signatures /src/signed" \
        >"$work/root-signed.log" 2>&1 || failed root-signed
    echo "   built in $(($(date +%s) - began)) s"
    "$machine_src/scripts/check-signing.sh" compare "$work/signing/signed" "$clean/src/signed" || status=1
else
    echo "the signed release is not tried: the unsigned files differ"
fi
end=$(date +%s)
echo "Reproducibility check of $commit: two builds $((built - start)) s ($cpu s of processor time), comparison $((compared - built)) s, signed release $((end - compared)) s, in all $((end - start)) s"
if [ $status -ne 0 ]; then
    keep=yes
    echo "the two builds differ; both are kept in $work" >&2
else
    echo "both builds give the same bytes, with the same packages; signed, and rebuilt with the signatures, the same bytes"
fi
exit $status
