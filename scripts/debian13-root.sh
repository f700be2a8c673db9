#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The minimal Debian 13 (trixie) root the Debian 13 checks run in (scripts/check-debian13.sh, scripts/test-wine10.sh),
# unpacked into a new folder FOLDER (with this machine's resolv.conf), from the cached tarball, made first when there
# is none young enough:
#   debian13-root.sh FOLDER
# ${MORVELA_CACHE:-~/.cache/morvela}/trixie-minbase-<the day it was made>.tar (debootstrap --variant=minbase), made
# afresh when older than 30 days; made in a scratch folder, packed, and renamed into place when complete, so no
# other run ever reads a half-written one. The packages the checks install in it are downloaded into
# trixie-apt-archives/ beside it (made here), which they mount as the root's package cache.
# Needs root (or sudo) and Debian's package archive.
set -euo pipefail
destination=${1:?usage: debian13-root.sh FOLDER}
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"
"$root/scripts/install-deps.sh" debootstrap
mirror=${MORVELA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${MORVELA_CACHE:-$HOME/.cache/morvela}
mkdir -p "$cache/trixie-apt-archives/partial"

started=$(date +%s)
for t in "$cache"/trixie-minbase-*.tar; do # in the order of the day made: the newest young enough wins
    [ -f "$t" ] || continue
    made=$(basename "$t" .tar)
    made=${made#trixie-minbase-}
    if [ $((started - $(date -u -d "$made" +%s 2>/dev/null || echo 0))) -le $((30 * 86400)) ]; then
        tarball=$t
    fi
done
if [ -n "${tarball:-}" ]; then
    say "Debian 13 root from the cache: $tarball"
else
    tarball=$cache/trixie-minbase-$(date -u +%Y%m%d).tar
    say "making a Debian 13 root with debootstrap (cached as $tarball)"
    work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-debootstrap.XXXXXX")
    at_exit "as_root rm -rf '$work'"
    as_root debootstrap --variant=minbase trixie "$work/bootstrap" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        fail "debootstrap: $(tail -n 20 "$work/debootstrap.log")"
    as_root rm -rf "$work/bootstrap/var/cache/apt/archives"/*.deb
    part=$(mktemp "$tarball.part.XXXXXX")
    as_root tar --create --numeric-owner --xattrs --file "$part" -C "$work/bootstrap" .
    chmod 644 "$part"
    mv "$part" "$tarball"
    for old in "$cache"/trixie-minbase-*.tar; do
        [ "$old" = "$tarball" ] || rm -f "$old"
    done
    say "the root took $(($(date +%s) - started)) s to make"
fi

mkdir "$destination"
as_root tar --extract --numeric-owner --xattrs --same-permissions --file "$tarball" -C "$destination"
grep -q '^13' "$destination/etc/debian_version" ||
    fail "the root is not Debian 13: $(cat "$destination/etc/debian_version")"
cp /etc/resolv.conf "$destination/etc/resolv.conf" 2>/dev/null || true
