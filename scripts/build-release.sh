#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release's files from this tree, into build-release/ (or the folder given):
#   morvela.exe                      the Windows program (scripts/build-windows.sh morvela), with its bill of
#                                    materials and third-party notices (morvela_thirdparty) for the packages
#   Morvela-<version>-win64.zip      the portable zip        } cpack in build-release/windows/
#   Morvela-<version>-win64.exe      the NSIS installer      }
#   morvela_<version>_amd64.deb      the Debian package (the Linux program without tests and tools; cpack in
#                                    build-release/linux/)
#   morvela-<version>.buildinfo      how they were built: the commit, SOURCE_DATE_EPOCH, the Qt-for-MinGW
#                                    tarball's SHA-256, their sums, and every Debian package that took part, with
#                                    its version (scripts/buildinfo.py, from strace's record of the build)
#   SHA256SUMS                       the SHA-256 sums of all of them
# Only what the release needs is built: the CMake presets "windows" (the targets morvela and morvela_thirdparty) and
# "release". Two runs on
# one commit give the same bytes (cmake/Reproducible.cmake):
# anyone can check a published release by running this on its commit and comparing with its SHA256SUMS
#   sha256sum -c /path/to/published/SHA256SUMS        (from inside the output folder)
# The build trees are always build-release/windows and build-release/linux inside the source tree, whatever the
# output folder: the generated moc files name the headers relative to the build tree, and those names reach the
# Linux program's debug information and so its build ID.
# MORVELA_QT_MINGW names the Qt for MinGW, as for scripts/build-windows.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
builds=$root/build-release
out=${1:-$builds}
mkdir -p "$out"
out=$(cd "$out" && pwd)
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
fi
export SOURCE_DATE_EPOCH
# The build runs under strace (this script once more), which records each program it starts and each file it
# reads: the buildinfo's packages are those the files came from. It sees Debian's own programs only (a PATH
# without /usr/local and the user's tools) and none of the caller's compiler, linker or pkg-config variables (an
# environment of only the variables kept here). Here the buildinfo is written after it.
if [ -z "${MORVELA_RELEASE_TRACE:-}" ]; then
    "$root/scripts/install-deps.sh" --windows
    mkdir -p "$builds"
    export MORVELA_RELEASE_TRACE=$builds/build.trace
    environment=(PATH=/usr/sbin:/usr/bin:/sbin:/bin)
    for name in $(compgen -e); do
        case "$name" in
            HOME | TMPDIR | TZ | LANG | LC_ALL | SOURCE_DATE_EPOCH | XDG_CACHE_HOME | MORVELA_* | CCACHE_*)
                environment+=("$name=${!name}") ;;
        esac
    done
    env -i "${environment[@]}" strace -f -qq --seccomp-bpf -e status=successful -e signal=none \
        -e trace=execve,execveat,open,openat,openat2 -o "$MORVELA_RELEASE_TRACE" "$root/scripts/build-release.sh" "$out"
    python3 "$root/scripts/buildinfo.py" write "$MORVELA_RELEASE_TRACE" "$root" "$builds/windows" "$out" \
        "$builds/buildinfo-files.txt"
    rm -f "$MORVELA_RELEASE_TRACE"
    cd "$out"
    sha256sum morvela-*.buildinfo >>SHA256SUMS
    echo "Release files of commit $(git -C "$root" rev-parse --short HEAD) (SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH) in $out:"
    for f in morvela.exe Morvela-*-win64.zip Morvela-*-win64.exe morvela_*.deb morvela-*.buildinfo; do
        printf '  %-32s %10s bytes\n' "$f" "$(stat -c %s "$f")"
    done
    cat SHA256SUMS
    exit
fi

# CPack's DEB writer gives the ar members (debian-binary, control.tar.gz, data.tar.gz) the modes its temporary
# files get, so it packs under umask 022, as dpkg-buildpackage does.
MORVELA_WINDOWS_BUILD_DIR=$builds/windows MORVELA_JOBS=${MORVELA_JOBS:-2} MORVELA_BUILD_TYPE='' \
    "$root/scripts/build-windows.sh" morvela morvela_thirdparty
(cd "$builds/windows" && rm -f Morvela-*-win64.* && umask 022 && cpack -G "NSIS;ZIP" >cpack.log) ||
    { cat "$builds/windows/cpack.log"; exit 1; }

MORVELA_BUILD_DIR=$builds/linux MORVELA_PRESET=release MORVELA_BUILD_TYPE='' "$root/scripts/build.sh"
(cd "$builds/linux" && rm -f morvela_*.deb && umask 022 && cpack -G DEB >cpack.log) ||
    { cat "$builds/linux/cpack.log"; exit 1; }

cd "$out"
rm -f morvela.exe Morvela-*-win64.zip Morvela-*-win64.exe morvela_*.deb morvela-*.buildinfo SHA256SUMS
cp "$builds"/windows/app/morvela.exe "$builds"/windows/Morvela-*-win64.zip "$builds"/windows/Morvela-*-win64.exe \
    "$builds"/linux/morvela_*.deb .
sha256sum morvela.exe Morvela-*-win64.zip Morvela-*-win64.exe morvela_*.deb >SHA256SUMS
