#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds Morvela for x86-64 Windows with MinGW-w64, statically against Qt 6.8.2, into build-windows/
# (or $MORVELA_WINDOWS_BUILD_DIR): one morvela.exe that needs only Windows' own DLLs, and the test programs. The
# picture generator that draws the icon is built for this machine first, into build-windows/host-picturegen.
#   scripts/build-windows.sh [TARGET...]        (no target: everything)
# The settings are the CMake preset "windows", which finds Qt in $MORVELA_QT_MINGW_DIR; this script sets that.
# Qt for MinGW comes from $MORVELA_QT_MINGW: the tarball qt6.8.2-mingw-w64-static.tar.xz or an unpacked tree.
# A tarball is unpacked once into the cache folder ($MORVELA_CACHE, default ~/.cache/morvela), which every
# checkout on this machine shares: each tarball (by its SHA-256) gets a tree of its own there, unpacked into a
# temporary folder and renamed into place when complete. A tree is never removed or unpacked again, since a build
# elsewhere may be reading it: trees of tarballs no longer used stay until someone removes them by hand. Only
# temporary folders of an unpacking that was cut off are removed, once they are a day old.
# Without MORVELA_QT_MINGW the same tarball is made from Debian 13's qt6-base source package with Debian's patches
# into the cache folder (scripts/build-qt-mingw.sh; about 30 minutes on two cores, in a work folder there that a
# build cut off resumes from) unless it is already there, and unpacked as a given one.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVELA_WINDOWS_BUILD_DIR:-$root/build-windows}
cache=${MORVELA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/morvela}
qt_name=qt6.8.2-mingw-w64
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"
export_source_date_epoch "$root"

# unpacked_qt TARBALL: the tree of the tarball in the cache, unpacked first if it is not there yet.
unpacked_qt() {
    local tarball=$1 tree unpacking
    tree=$cache/$qt_name-$(sha256sum "$tarball" | cut -c 1-16)
    if [ -f "$tree/.morvela-source" ]; then
        echo "$tree"
        return
    fi
    mkdir -p "$cache"
    find "$cache" -mindepth 1 -maxdepth 1 -name '.unpacking-*' -mmin +1440 -exec rm -rf {} +
    unpacking=$(mktemp -d "$cache/.unpacking-XXXXXX")
    echo "Unpacking $tarball into $tree" >&2
    tar -C "$unpacking" -xJf "$tarball"
    if [ ! -f "$unpacking/$qt_name/lib/cmake/Qt6/qt.toolchain.cmake" ]; then
        rm -rf "$unpacking"
        echo "no $qt_name/ tree in $tarball" >&2
        return 1
    fi
    echo "$tarball" >"$unpacking/$qt_name/.morvela-source"
    # Fails when another build renamed its copy of the same tarball into place first: that one is used.
    mv -T "$unpacking/$qt_name" "$tree" 2>/dev/null || true
    rm -rf "$unpacking"
    [ -f "$tree/.morvela-source" ] || { echo "could not put the Qt tree in place at $tree" >&2; return 1; }
    echo "$tree"
}

qt=
source_=${MORVELA_QT_MINGW:-}
if [ -n "$source_" ] && [ -d "$source_" ]; then
    qt=$(cd "$source_" && pwd)
elif [ -n "$source_" ] && [ -f "$source_" ]; then
    qt=$(unpacked_qt "$(cd "$(dirname "$source_")" && pwd)/$(basename "$source_")")
elif [ -n "$source_" ]; then
    echo "MORVELA_QT_MINGW=$source_ is neither a tarball nor a folder" >&2
    exit 1
else
    tarball=$cache/$qt_name-static.tar.xz
    if [ ! -f "$tarball" ]; then
        echo "No MORVELA_QT_MINGW: building Qt 6.8.2 for MinGW-w64 into $tarball (about 30 minutes on two cores)"
        mkdir -p "$cache"
        "$root/scripts/build-qt-mingw.sh" "$cache" "$cache/.qt-build-work"
        rm -rf "$cache/.qt-build-work"
    fi
    qt=$(unpacked_qt "$tarball")
fi
[ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || { echo "$qt is not a Qt for MinGW tree" >&2; exit 1; }
export MORVELA_QT_MINGW_DIR=$qt

# The tree's toolchain file remembers the folder it was built in; the preset names the chain-loaded MinGW
# toolchain file, so that the tree works from any folder. A build folder made with another Qt tree is
# configured afresh: a toolchain file is read only on the first configure.
fresh=()
toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
if [ -f "$build/CMakeCache.txt" ] && ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$build/CMakeCache.txt" &&
    ! grep -qxF "CMAKE_TOOLCHAIN_FILE:UNINITIALIZED=$toolchain" "$build/CMakeCache.txt"; then
    echo "$build was configured with another Qt tree: configuring it afresh with $qt"
    fresh=(--fresh)
fi
# The build draws the program icon with tools/picturegen, which runs on this machine: built first with the host's
# compiler and Debian's Qt into $build/host-picturegen (its own small project), and named to the cross build in
# MORVELA_PICTUREGEN.
host=$build/host-picturegen
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
env -u CC -u CXX -u CXXFLAGS -u LDFLAGS -u CMAKE_TOOLCHAIN_FILE cmake -S "$root/tools/picturegen" -B "$host" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$host" --parallel "${MORVELA_JOBS:-2}"
type=()
[ -z "${MORVELA_BUILD_TYPE:-}" ] || type=(-DCMAKE_BUILD_TYPE="$MORVELA_BUILD_TYPE")
# The UI Automation client's headers of MinGW-w64 12, which the test of what a screen reader reads includes.
uia_headers=$("$root/scripts/mingw-uia-headers.sh")
configure_preset windows "$build" "${fresh[@]}" "${type[@]}" -DMORVELA_PICTUREGEN="$host/morvela-picturegen" \
    -DMORVELA_MINGW_UIA_HEADERS="$uia_headers"
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" --parallel "${MORVELA_JOBS:-2}" "${targets[@]}"

# The program loads only Windows' own DLLs, from the system folder, carries its manifest, and fits the size the
# about page states.
exe=$build/app/morvela.exe
if [ -f "$exe" ]; then
    "$root/scripts/check-windows-exe.sh" "$exe" "$build/windows/morvela.manifest"
fi
