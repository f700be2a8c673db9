#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The minimal Debian 13 (trixie) root the Debian 13 checks run in (scripts/check-debian13.sh, scripts/test-wine10.sh),
# unpacked into a new folder FOLDER (with this machine's resolv.conf), from the cached tarball, made first when there
# is none young enough:
#   debian13-root.sh FOLDER
# ${MORVELA_CACHE:-~/.cache/morvela}/trixie-minbase-<the day it was made>.tar (debootstrap --variant=minbase), made
# afresh when older than 30 days (scripts/lib.sh: debian_root_tarball, unpack_debian_root). The packages the checks
# install in it are downloaded into trixie-apt-archives/ beside it, which in_debian_root mounts as the root's package
# cache. Needs root (or sudo) and Debian's package archive.
set -euo pipefail
destination=${1:?usage: debian13-root.sh FOLDER}
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"
"$root/scripts/install-deps.sh" debootstrap
tarball=$(debian_root_tarball trixie) || fail "no Debian 13 root"
say "Debian 13 root: $tarball"
unpack_debian_root "$tarball" "$destination"
grep -q '^13' "$destination/etc/debian_version" ||
    fail "the root is not Debian 13: $(cat "$destination/etc/debian_version")"
