#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the static Qt 6.8.2 for MinGW-w64 (x86-64, POSIX threads) that the Windows build links against, from
# Debian 13 (trixie)'s qt6-base source package with Debian's patches applied, and packs it as
# OUTPUT/qt6.8.2-mingw-w64-static.tar.xz, the same tarball as the shared ready-made one
# (../shared/toolchains/qt6.8.2-mingw-w64-static.tar.xz, made by the same steps):
#   scripts/build-qt-mingw.sh OUTPUT_FOLDER [WORK_FOLDER]   (about 30 minutes on two cores; root or sudo for apt-get)
# A WORK_FOLDER given again skips the steps it already finished there; without one, a temporary folder is used and
# removed at the end. scripts/build-windows.sh calls this when MORVELA_QT_MINGW is not set and its cache holds no
# tarball yet, and unpacks the result as it unpacks a given tarball.
# Debian 12's own host tools are 6.4.2 and cannot drive a 6.8 target, so a small native Qt 6.8.2 (QtCore and the
# tools only) is built first and goes into the tree as host/. The tree unpacks to qt6.8.2-mingw-w64/; the CMake
# preset "windows" configures with
#   -DCMAKE_TOOLCHAIN_FILE=<tree>/lib/cmake/Qt6/qt.toolchain.cmake
#   -DQT_HOST_PATH=<tree>/host -DQT_HOST_PATH_CMAKE_DIR=<tree>/host/lib/cmake
#   -DQT_CHAINLOAD_TOOLCHAIN_FILE=<tree>/lib/cmake/mingw-w64-x86_64.cmake
# and cmake/Hardening.cmake links with -fstack-protector-strong, which this Qt needs (libssp).
# Nothing is installed outside the work folder but the Debian 12 packages of the build: both Qts are installed with
# DESTDIR into WORK/stage, and trixie is read through a private apt configuration, never by the system's apt.
set -euo pipefail
out=$(mkdir -p "${1:?output folder}" && cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"
if [ -n "${2:-}" ]; then
    work=$(mkdir -p "$2" && cd "$2" && pwd)
else
    work=$(mktemp -d)
    # shellcheck disable=SC2016 # evaluated at exit
    at_exit 'rm -rf "$work"'
fi
name=qt6.8.2-mingw-w64
prefix=/opt/$name
stage=$work/stage
tree=$stage$prefix
src=$work/qtbase-everywhere-src-6.8.2
log=$work/logs
mkdir -p "$log"

# The newest 6.8.2 revision in trixie(-security) when this was written, Qt's Chinese translation of the same
# release, and trixie's MinGW-w64 12 headers (only their UI Automation headers are used, see below). A newer
# revision means new pins here.
qt_version=6.8.2+dfsg-9+deb13u2
tr_version=6.8.2-2
mingw_version=12.0.0-5
sha256sum_pins() {
    cat <<'PINS'
fd3d4e1ad5bb96dbdaf212f9edabf4dfc08b4f39b321e9325e9b5ab83826f1f8  qt6-base_6.8.2+dfsg-9+deb13u2.dsc
e0dddfea4dabb8ae4ad9224d674bef21cd101a6a5126fe988e3af69b251260b8  qt6-base_6.8.2+dfsg.orig.tar.xz
d06a727b594206cbc5f0447fb202c64c9d190cf03032bf9618c46f8bd4fd9506  qt6-base_6.8.2+dfsg-9+deb13u2.debian.tar.xz
71bae66d3b96094a6885ff0b95dc400068bb2a33b91a4fa8c3aff7e4e41fd85a  qt6-translations-l10n_6.8.2-2_all.deb
97dce5d0d8aff1cade4786ad4ef5078345477a598829afcac2e7f2fbc5399990  mingw-w64-common_12.0.0-5_all.deb
PINS
}
step() { echo "$(date -u +%H:%M:%S) $*" | tee -a "$log/steps.log"; }
finished() { [ -e "$work/.done-$1" ]; }
mark() { touch "$work/.done-$1"; }

if ! finished packages; then
    step "installing build packages"
    "$root/scripts/install-deps.sh" g++ gcc g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
        binutils-mingw-w64-x86-64 ninja-build cmake dpkg-dev xz-utils
    mark packages
fi

# A private apt configuration for trixie with deb-src (lib.sh), in the work folder.
if ! finished download; then
    step "fetching the trixie source package, translations and headers"
    trixie_apt "$work/apt" deb-src
    as_root apt-get "${apt_trixie[@]}" update -qq
    cd "$work"
    as_root apt-get "${apt_trixie[@]}" source --download-only -qq "qt6-base=$qt_version" >/dev/null
    as_root apt-get "${apt_trixie[@]}" download -qq "qt6-translations-l10n=$tr_version" \
        "mingw-w64-common=$mingw_version" >/dev/null
    sha256sum_pins | sha256sum --quiet -c -
    mark download
fi

if ! finished unpack; then
    step "unpacking the source with Debian's patches"
    cd "$work"
    rm -rf "$src" "$work/l10n"
    dpkg-source -x "qt6-base_$qt_version.dsc" "$src" >"$log/dpkg-source.log"
    dpkg-deb -x "qt6-translations-l10n_${tr_version}_all.deb" "$work/l10n"
    mark unpack
fi

if ! finished patches; then
    step "patching the source"
    # Qt 6.8's windows platform plugin uses the UI Automation interfaces (ISelectionProvider, ITextRangeProvider,
    # ...) of MinGW-w64 11 and later; MinGW-w64 10's headers lack them and name a parameter "new". The plugin gets
    # trixie's MinGW-w64 12 UI Automation headers (declarations only: Qt loads UIAutomationCore.dll at run time).
    rm -rf "$work/mingw-w64-12"
    dpkg-deb -x "mingw-w64-common_${mingw_version}_all.deb" "$work/mingw-w64-12"
    uia=$src/src/plugins/platforms/windows/uiautomation
    mkdir -p "$uia/mingw-w64-12"
    for header in uiautomation uiautomationcore uiautomationclient uiautomationcoreapi; do
        sed 's/^#include <\(uiautomation[a-z]*\.h\)>/#include "\1"/' \
            "$work/mingw-w64-12/usr/share/mingw-w64/include/$header.h" >"$uia/mingw-w64-12/$header.h"
    done
    sed -i 's|^#include <uiautomation\.h>$|#include "mingw-w64-12/uiautomation.h"|' "$uia/qwindowsuiautomation.h"
    grep -q '^#include "mingw-w64-12/uiautomation.h"$' "$uia/qwindowsuiautomation.h"
    # Debian's enable_skip_plugins.patch stops find_package(Qt6 ...) from loading the plugins' CMake packages,
    # right for its shared packages but not for a static Qt, whose programs link their plugins: undone.
    patch -R -s -p1 -d "$src" <"$src/debian/patches/enable_skip_plugins.patch"
    mark patches
fi
# Everything dated from the Debian revision: the SBOM's creation time and the files in the tarball.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$src/debian/changelog" -STimestamp)
export SOURCE_DATE_EPOCH

# Host Qt: QtCore and the tools a cross build of Core/Gui/Widgets/Network/Test runs (Qt6CoreTools: moc, rcc,
# syncqt, tracegen, tracepointgen, cmake_automoc_parser, qlalr, qtpaths; Qt6GuiTools: qvkgen; Qt6WidgetsTools: uic;
# and qmake, which the target's qmake wrapper calls). Only QtCore is a library; it uses the bundled zlib, PCRE2 and
# double-conversion and no other library than glibc and libstdc++. Build paths are mapped to "qt" here as well, and
# the tools are linked with their installed run path ($ORIGIN/../lib, which also holds in the build folder): a build
# run path rewritten at install time would leave its length, the work folder's, in each tool.
hflags="-ffile-prefix-map=$work=qt"
if ! finished host; then
    step "configuring the host Qt"
    mkdir -p "$work/build-host" && cd "$work/build-host"
    cmake -G Ninja "$src" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX="$prefix/host" \
        -DCMAKE_C_FLAGS="$hflags" -DCMAKE_CXX_FLAGS="$hflags" -DCMAKE_BUILD_WITH_INSTALL_RPATH=ON \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_GENERATE_SBOM=ON -DQT_SBOM_GENERATE_JSON=OFF \
        -DQT_SBOM_VERIFY=OFF \
        -DFEATURE_gui=OFF -DFEATURE_widgets=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_testlib=OFF \
        -DFEATURE_xml=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_opengl=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_journald=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_system_libb2=OFF -DFEATURE_openssl=OFF -DFEATURE_androiddeployqt=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
        >"$log/host-configure.log" 2>&1
    step "building the host Qt"
    ninja -j"${MORVELA_JOBS:-$(nproc)}" >"$log/host-build.log" 2>&1
    DESTDIR=$stage ninja install/strip >"$log/host-install.log" 2>&1
    mark host
    step "host Qt done"
fi

# The toolchain file for the target, kept in the tree for projects (the Qt toolchain file chain-loads it).
mkdir -p "$tree/lib/cmake"
cat > "$tree/lib/cmake/mingw-w64-x86_64.cmake" <<'TC'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TC

# Target Qt. Sections per function and data item let a program's linker drop what it does not use (--gc-sections);
# build paths are mapped to "qt"; Qt's stack_protector feature adds -fstack-protector-strong to its own code, and the
# flag is given for the bundled libraries too. INPUT_opengl=no (not only FEATURE_opengl=OFF) also turns off
# dynamic GL, which the windows platform plugin would otherwise still take. Debian's source leaves out wintab.h,
# so tablet events are off. GCC 12 for MinGW-w64 crashes on -fstack-clash-protection (internal compiler error in
# i386_pe_seh_unwind_emit, first in PCRE2), which Qt 6.8 turns on by itself; Windows probes big stack frames anyway.
flags="-ffunction-sections -fdata-sections -fstack-protector-strong -ffile-prefix-map=$work=qt"
if ! finished target; then
    step "configuring the target Qt"
    mkdir -p "$work/build-target" && cd "$work/build-target"
    cmake -G Ninja "$src" -DCMAKE_TOOLCHAIN_FILE="$tree/lib/cmake/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH="$tree/host" -DQT_HOST_PATH_CMAKE_DIR="$tree/host/lib/cmake" \
        -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON -DBUILD_SHARED_LIBS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DFEATURE_stack_protector=ON -DFEATURE_stack_clash_protection=OFF \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_GENERATE_SBOM=ON -DQT_SBOM_GENERATE_JSON=OFF \
        -DQT_SBOM_VERIFY=OFF \
        -DFEATURE_sql=OFF -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF \
        >"$log/target-configure.log" 2>&1
    step "building the target Qt"
    ninja -j"${MORVELA_JOBS:-$(nproc)}" >"$log/target-build.log" 2>&1
    DESTDIR=$stage ninja install >"$log/target-install.log" 2>&1
    mark target
    step "target Qt done"
fi

# Third-party notices: Qt's own licence texts, every qt_attribution.json of the source's src/ (a superset of what
# the static libraries carry; the SBOM in sbom/ names what went in) with the licence files it points at, and
# Debian's copyright files of the source package, the translations and the MinGW-w64 12 headers.
step "licences, translations, SBOM check"
rm -rf "$tree/licenses" "$tree/translations"
mkdir -p "$tree/licenses/src" "$tree/translations"
cp -a "$src/LICENSES" "$tree/licenses/"
cp "$src/debian/copyright" "$tree/licenses/debian-copyright"
cp "$work/l10n/usr/share/doc/qt6-translations-l10n/copyright" "$tree/licenses/debian-copyright-qt6-translations-l10n"
cp "$work/mingw-w64-12/usr/share/doc/mingw-w64-common/copyright" "$tree/licenses/debian-copyright-mingw-w64-common"
(
    cd "$src"
    find src -name qt_attribution.json | sort | while read -r attribution; do
        dir=$(dirname "$attribution")
        mkdir -p "$tree/licenses/$dir"
        cp "$attribution" "$tree/licenses/$dir/"
        # "LicenseFile": "X" or "LicenseFiles": ["X", "Y"], relative to the json's folder.
        { grep -ho '"LicenseFiles\?" *: *\(\[[^]]*\]\|"[^"]*"\)' "$attribution" || true; } | sed 's/^[^:]*://' \
            | { grep -o '"[^"]*"' || true; } | tr -d '"' | sort -u | while read -r licence; do
            if [ -f "$dir/$licence" ]; then
                mkdir -p "$(dirname "$tree/licenses/$dir/$licence")"
                cp "$dir/$licence" "$tree/licenses/$dir/$licence"
            fi
        done
    done
)
cp "$work/l10n/usr/share/qt6/translations/qtbase_zh_CN.qm" "$tree/translations/"
ls "$tree"/sbom/*.spdx "$tree"/host/sbom/*.spdx >/dev/null

# The CMake files, qmake files and wrappers name the staging and build folders; point them at the prefix and at
# the neutral "qt". Then nothing of the work folder may be left, in text or binary files.
{ grep -rlI -e "$work" "$stage" || true; } | xargs -r sed -i -e "s#$stage##g" -e "s#$work#qt#g"
if grep -rla -e "$work" "$stage"; then
    echo "build paths left in the tree (above)" >&2
    exit 1
fi

step "packing"
tar -C "$stage/opt" --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner \
    -cf - "$name" | xz -T1 -9 >"$out/$name-static.tar.xz"
step "done"
echo "$out/$name-static.tar.xz"
