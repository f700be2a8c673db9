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
# A signed release (Authenticode: morvela.exe, the uninstaller inside the installer, the installer) has one file
# more, listed in SHA256SUMS too:
#   Morvela-<version>-win64-signatures.tar   the detached signatures (morvela.exe.pem, Uninstall.exe.pem,
#                                            Morvela-<version>-win64.exe.pem: osslsigncode extract-signature -pem)
# scripts/sign-release.sh makes one with the maintainer's key (it runs this script with MORVELA_SIGN_TO set, see
# scripts/release-signature.sh). Anyone rebuilds the signed files without the key from the published signatures:
#   scripts/build-release.sh --signatures Morvela-<version>-win64-signatures.tar [FOLDER]
# attaches each signature to the file it belongs to at the step where it was made (morvela.exe before the packages
# take it, the uninstaller before the installer packs it, the installer last), which gives the signed files byte
# for byte; a signature that belongs to other bytes stops the build. Without either, nothing is signed.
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
# The published signatures to attach: --signatures FILE, kept for the run under the trace in MORVELA_SIGNATURES.
if [ "${1:-}" = --signatures ]; then
    signatures=${2:?--signatures FILE: the detached signatures of the release}
    [ -f "$signatures" ] || { echo "no signatures file $signatures" >&2; exit 1; }
    MORVELA_SIGNATURES=$(cd "$(dirname "$signatures")" && pwd)/$(basename "$signatures")
    export MORVELA_SIGNATURES
    shift 2
fi
signatures=${MORVELA_SIGNATURES:-}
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
    mkdir -p "$builds" # the trace goes there, also when the output folder is elsewhere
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
    for f in morvela.exe Morvela-*-win64.zip Morvela-*-win64.exe morvela_*.deb Morvela-*-win64-signatures.tar \
        morvela-*.buildinfo; do
        [ -f "$f" ] || continue
        printf '  %-32s %10s bytes\n' "$f" "$(stat -c %s "$f")"
    done
    cat SHA256SUMS
    exit
fi

# The signing step (scripts/release-signature.sh): attaching the published signatures, or signing for
# scripts/sign-release.sh, which names the folder the signatures go to (MORVELA_SIGN_TO).
signing=no
if [ -n "$signatures" ]; then
    signing=yes
    unset MORVELA_SIGN_TO
    MORVELA_ATTACH_FROM=$(mktemp -d "${TMPDIR:-/tmp}/morvela-signatures.XXXXXX")
    export MORVELA_ATTACH_FROM
    tar -C "$MORVELA_ATTACH_FROM" -xf "$signatures"
elif [ -n "${MORVELA_SIGN_TO:-}" ]; then
    signing=yes
    unset MORVELA_ATTACH_FROM
    mkdir -p "$MORVELA_SIGN_TO"
    rm -f "$MORVELA_SIGN_TO"/*.pem
fi
exe=$builds/windows/app/morvela.exe
# shellcheck disable=SC2317 # called by the EXIT trap
restore() {
    # The build tree keeps the program as linked, with its time, so that the next build neither relinks it nor
    # packs a signed one.
    [ ! -f "$exe.unsigned" ] || mv -f "$exe.unsigned" "$exe"
    [ -z "${MORVELA_ATTACH_FROM:-}" ] || rm -rf "$MORVELA_ATTACH_FROM"
}
trap restore EXIT

# CPack's DEB writer gives the ar members (debian-binary, control.tar.gz, data.tar.gz) the modes its temporary
# files get, so it packs under umask 022, as dpkg-buildpackage does.
if [ "$signing" = no ]; then
    MORVELA_WINDOWS_BUILD_DIR=$builds/windows MORVELA_JOBS=${MORVELA_JOBS:-2} MORVELA_BUILD_TYPE='' \
        "$root/scripts/build-windows.sh" morvela morvela_thirdparty
    (cd "$builds/windows" && rm -f Morvela-*-win64.* && umask 022 && cpack -G "NSIS;ZIP" >cpack.log) ||
        { cat "$builds/windows/cpack.log"; exit 1; }
else
    # Signed in the middle: the program once linked, then its bill of materials (which names the signed
    # program's sums), the packages with it, and the installer.
    MORVELA_WINDOWS_BUILD_DIR=$builds/windows MORVELA_JOBS=${MORVELA_JOBS:-2} MORVELA_BUILD_TYPE='' \
        "$root/scripts/build-windows.sh" morvela
    cp -p "$exe" "$exe.unsigned"
    "$root/scripts/release-signature.sh" morvela.exe "$exe"
    cp -p "$exe" "$builds/windows/morvela.exe.signed"
    cmake --build "$builds/windows" --parallel "${MORVELA_JOBS:-2}" --target morvela_thirdparty
    cmp -s "$exe" "$builds/windows/morvela.exe.signed" ||
        { echo "the build replaced the signed morvela.exe" >&2; exit 1; }
    rm -f "$builds/windows/morvela.exe.signed"
    (cd "$builds/windows" && rm -f Morvela-*-win64.* && umask 022 &&
        MORVELA_SIGN_UNINSTALLER=$root/scripts/release-signature.sh cpack -G "NSIS;ZIP" >cpack.log) ||
        { cat "$builds/windows/cpack.log"; exit 1; }
    installer=$(cd "$builds/windows" && ls Morvela-*-win64.exe)
    "$root/scripts/release-signature.sh" "$installer" "$builds/windows/$installer"
fi

MORVELA_BUILD_DIR=$builds/linux MORVELA_PRESET=release MORVELA_BUILD_TYPE='' "$root/scripts/build.sh"
(cd "$builds/linux" && rm -f morvela_*.deb && umask 022 && cpack -G DEB >cpack.log) ||
    { cat "$builds/linux/cpack.log"; exit 1; }

cd "$out"
rm -f morvela.exe Morvela-*-win64.zip Morvela-*-win64.exe Morvela-*-win64-signatures.tar morvela_*.deb \
    morvela-*.buildinfo morvela-*.buildinfo.asc SHA256SUMS SHA256SUMS.asc
cp "$builds"/windows/app/morvela.exe "$builds"/windows/Morvela-*-win64.zip "$builds"/windows/Morvela-*-win64.exe \
    "$builds"/linux/morvela_*.deb .
files=(morvela.exe Morvela-*-win64.zip Morvela-*-win64.exe morvela_*.deb)
if [ "$signing" = yes ]; then
    installer=$(ls Morvela-*-win64.exe)
    signatures_file=${installer%.exe}-signatures.tar
    if [ -n "$signatures" ]; then
        cp "$signatures" "$signatures_file"
    else
        # The three signatures, in a tar that depends on nothing but them.
        for name in morvela.exe Uninstall.exe "$installer"; do
            [ -f "$MORVELA_SIGN_TO/$name.pem" ] || { echo "no signature $name.pem was made" >&2; exit 1; }
        done
        tar -C "$MORVELA_SIGN_TO" --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
            --mode=a=r,u+w --format=ustar -cf "$signatures_file" morvela.exe.pem Uninstall.exe.pem "$installer.pem"
    fi
    files+=("$signatures_file")
fi
sha256sum "${files[@]}" >SHA256SUMS
