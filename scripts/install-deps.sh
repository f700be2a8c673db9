#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from Debian's packages, whatever Morvela needs to build, run and test that is not yet installed.
# Does nothing (and needs no network) when everything is already there.
set -euo pipefail
. "$(dirname "$0")/lib.sh"

packages=(
    cmake
    git # the commit's time that builds carry (SOURCE_DATE_EPOCH), and the commit a release names
    g++
    make
    qt6-base-dev
    qt6-qpa-plugins
    qt6-translations-l10n
    fonts-arphic-uming
    fonts-arphic-ukai
    fonts-wqy-zenhei
    desktop-file-utils
    appstream
    lintian
    dpkg-dev
    file
    man-db
    shellcheck   # scripts/lint.sh
    clang-format # scripts/lint.sh: Debian 12's clang-format 14 is the one the sources are formatted with
    # The window's placement on real X11 desktops (tests/x11/): the X server, the window manager, and the xcb
    # headers and xrandr its fixture speaks (panels' struts, RandR monitors).
    xvfb
    openbox
    x11-xserver-utils
    libxcb1-dev
    libxcb-randr0-dev
)
# "--windows" adds what the Windows build and its tests under Wine need (scripts/test-windows.sh), and the
# zh_CN.UTF-8 locale they run in; callers may also pass more package names.
windows=no
if [ "${1:-}" = "--windows" ]; then
    windows=yes
    shift
    # Qt for Windows brings its own moc, rcc and uic (the static Qt tree's host/), so no Debian Qt tools here.
    # python3 makes the program's bill of materials and third-party notices (windows/thirdparty.py); with
    # python3-pefile it reads and patches the PE files (windows/pe.py: the load configuration, the checksum, the
    # installer stub's texts, the checks of the program).
    # strace records what a release build uses, for its buildinfo (scripts/build-release.sh).
    # osslsigncode signs the Windows files and attaches published signatures, gnupg signs and checks SHA256SUMS
    # (scripts/sign-release.sh, scripts/release-signature.sh).
    # inotify-tools: scripts/test-installer-kills.py watches the installer's moments as they happen.
    packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ninja-build
               python3 python3-pefile wine wine64 wine32:i386 locales nsis zip unzip xz-utils imagemagick x11-apps
               xdotool strace osslsigncode gnupg inotify-tools)
fi
packages+=("$@")

# The Chinese locale that Wine turns into code page 936 and the Chinese regional forms.
generate_locale() {
    [ "$windows" = yes ] || return 0
    locale -a 2>/dev/null | grep -qix 'zh_CN\.utf-\?8' && return 0
    echo "Generating the zh_CN.UTF-8 locale"
    as_root localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
}

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
# A release's signatures are attached again with the osslsigncode that made them, and versions differ in what
# they read and write (2.9 does not read what 2.5 extracts): Debian 12's own, never a backport (~bpo).
downgrade=()
if [ "$windows" = yes ] && [[ $(dpkg-query -W -f='${Version}' osslsigncode 2>/dev/null) == *~bpo* ]]; then
    missing+=(osslsigncode/bookworm)
    downgrade=(--allow-downgrades)
fi
if [ ${#missing[@]} -eq 0 ]; then
    generate_locale
    exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# NSIS makes 32-bit installers: Wine runs them with wine32, from the i386 architecture.
if [ "$windows" = yes ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
fi
as_root apt-get update
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${downgrade[@]}" \
    "${missing[@]}"
generate_locale
