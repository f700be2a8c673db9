#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that the Debian package, built here on Debian 12, installs and runs on Debian 13 (trixie, Qt 6.8):
#   1. builds Morvela and makes the .deb with CPack;
#   2. takes a minimal Debian 13 root (debootstrap --variant=minbase) from the cache, or makes it and caches it:
#      ${MORVELA_CACHE:-~/.cache/morvela}/trixie-minbase-<the day it was made>.tar, made afresh when older than
#      30 days (the downloaded packages are kept beside it, in trixie-apt-archives/);
#   3. unpacks it into a scratch folder and, in a mount namespace of its own (nothing stays mounted), installs
#      the .deb there with apt-get install ./morvela_*.deb: apt resolves its Depends and Recommends against
#      Debian 13's archive;
#   4. checks that every library the program needs is found there and that qt6-wayland came with it, then starts
#      the installed program headless (QT_QPA_PLATFORM=offscreen) from the desktop entry's Exec line and checks
#      that its window comes up (the offscreen platform plugin and the Chinese fonts in use, nothing on its
#      error output) and that it ends when asked to (SIGTERM);
#   5. shows the Chinese manual page with Debian 13's man (man -L zh_CN morvela), and starts the program once more
#      on Wayland (QT_QPA_PLATFORM=wayland, through the recommended qt6-wayland) in weston's headless compositor;
#      with MORVELA_SCREENSHOT_DIR set, a screenshot of it is saved there.
# Needs root (or sudo) and Debian's package archive. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVELA_BUILD_DIR:-$root/build}
. "$root/scripts/lib.sh"

say() { printf '== %s\n' "$*"; }
fail() {
    printf 'FAILED: %s\n' "$*" >&2
    exit 1
}

"$root/scripts/install-deps.sh" debootstrap
mirror=${MORVELA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${MORVELA_CACHE:-$HOME/.cache/morvela}
mkdir -p "$cache/trixie-apt-archives/partial"

say "building the package"
"$root/scripts/build.sh" >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-debian13.XXXXXX")
# Removes the scratch folder, unless something is still mounted below it (then it says so and leaves it).
remove_work() {
    if grep -q " $work/" /proc/self/mountinfo; then
        echo "FAILED: something is still mounted below $work; left as it is" >&2
        return 1
    fi
    as_root rm -rf "$work"
}
at_exit remove_work
(cd "$build" && cpack -G DEB -B "$work/cpack" >/dev/null)
deb=$(cd "$work/cpack" && ls morvela_*.deb)

# The newest cached root no older than 30 days, else a new one: made in a scratch folder, packed, and renamed into
# place when complete, so no other run ever reads a half-written one.
started=$(date +%s)
tarball=''
for t in "$cache"/trixie-minbase-*.tar; do # in the order of the day made: the newest young enough wins
    [ -f "$t" ] || continue
    made=$(basename "$t" .tar)
    made=${made#trixie-minbase-}
    if [ $((started - $(date -u -d "$made" +%s 2>/dev/null || echo 0))) -le $((30 * 86400)) ]; then
        tarball=$t
    fi
done
if [ -z "$tarball" ]; then
    tarball=$cache/trixie-minbase-$(date -u +%Y%m%d).tar
    say "making a Debian 13 root with debootstrap (cached as $tarball)"
    as_root debootstrap --variant=minbase trixie "$work/bootstrap" "$mirror" >"$work/debootstrap.log" 2>&1 ||
        fail "debootstrap: $(tail -n 20 "$work/debootstrap.log")"
    as_root rm -rf "$work/bootstrap/var/cache/apt/archives"/*.deb
    part=$(mktemp "$tarball.part.XXXXXX")
    as_root tar --create --numeric-owner --xattrs --file "$part" -C "$work/bootstrap" .
    chmod 644 "$part"
    mv "$part" "$tarball"
    as_root rm -rf "$work/bootstrap"
    for old in "$cache"/trixie-minbase-*.tar; do
        [ "$old" = "$tarball" ] || rm -f "$old"
    done
    say "the root took $(($(date +%s) - started)) s to make"
else
    say "Debian 13 root from the cache: $tarball"
fi

trixie=$work/trixie
mkdir "$trixie"
as_root tar --extract --numeric-owner --xattrs --same-permissions --file "$tarball" -C "$trixie"
grep -q '^13' "$trixie/etc/debian_version" || fail "the root is not Debian 13: $(cat "$trixie/etc/debian_version")"
cp "$work/cpack/$deb" "$trixie/tmp/"
cp /etc/resolv.conf "$trixie/etc/resolv.conf" 2>/dev/null || true

# What runs inside the root, as root, in a mount namespace of its own: /proc, /dev and the package cache are
# mounted for it alone and go with it.
cat >"$work/inside.sh" <<'EOF'
set -euo pipefail
deb=$1
say() { printf '== %s\n' "$*"; }
fail() {
    printf 'FAILED: %s\n' "$*" >&2
    exit 1
}
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
say "Debian $(cat /etc/debian_version)"
apt-get update -q >/tmp/apt-update.log 2>&1 || fail "apt-get update: $(tail -n 20 /tmp/apt-update.log)"
say "installing $deb with apt-get (Depends and Recommends)"
apt-get install -y -q -o APT::Install-Recommends=true "/tmp/$deb" >/tmp/apt-install.log 2>&1 || fail "apt-get install: $(tail -n 40 /tmp/apt-install.log)"
dpkg-query -W -f='${Package} ${Version} ${db:Status-Status}\n' morvela qt6-wayland libqt6core6t64 libqt6gui6 \
    libqt6widgets6 libqt6network6
[ "$(dpkg-query -W -f='${db:Status-Status}' morvela)" = installed ] || fail "morvela is not installed"
[ "$(dpkg-query -W -f='${db:Status-Status}' qt6-wayland 2>/dev/null)" = installed ] ||
    fail "the recommended qt6-wayland was not installed"
missing=$(ldd /usr/bin/morvela | grep 'not found' || true)
[ -z "$missing" ] || fail "libraries not found: $missing"
for f in /usr/share/man/man1/morvela.1.gz /usr/share/man/zh_CN/man1/morvela.1.gz \
    /usr/share/applications/org.morvela.Morvela.desktop /usr/share/metainfo/org.morvela.Morvela.metainfo.xml; do
    [ -e "$f" ] || fail "the package did not install $f"
done

exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/org.morvela.Morvela.desktop | head -n 1)
[ "$(command -v "${exec_line%% *}")" = /usr/bin/morvela ] || fail "Exec=$exec_line does not start /usr/bin/morvela"
say "starting Exec=$exec_line headless (offscreen)"
mkdir -m 700 /tmp/runtime
mkdir /tmp/home
(cd /tmp/home && exec env -i PATH=/usr/bin:/bin HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen MORVELA_DRIVE_D=/tmp/D sh -c "exec $exec_line") >/tmp/morvela.log 2>&1 &
pid=$!
# Up when the offscreen platform plugin is loaded and the window has drawn its Chinese texts: the fonts it drew
# them with are mapped into the process.
up=no
for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    if grep -q '/platforms/libqoffscreen\.so' "/proc/$pid/maps" 2>/dev/null &&
        grep -Eq '/fonts/.*/(uming|ukai|wqy-zenhei)\.ttc' "/proc/$pid/maps" 2>/dev/null; then
        up=yes
        break
    fi
    sleep 0.2
done
if [ "$up" != yes ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    fail "the window did not come up within 30 s: $(cat /tmp/morvela.log)"
fi
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat /tmp/morvela.log)"
grep -Eo '/[^ ]*/(libQt6[A-Za-z]*\.so\.[0-9.]*|libqoffscreen\.so|[a-z-]*\.ttc)$' "/proc/$pid/maps" | sort -u |
    sed 's/^/   in use: /'
kill -TERM "$pid"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on SIGTERM"
status=0
wait "$pid" || status=$?
[ "$status" -eq 143 ] || fail "the program ended with status $status, not by the SIGTERM sent: $(cat /tmp/morvela.log)"
[ ! -s /tmp/morvela.log ] || fail "the program wrote to its error output: $(cat /tmp/morvela.log)"
[ ! -e /tmp/D ] || fail "the program wrote into its output folder unasked"
say "the installed program came up on Debian 13, said nothing on its error output and ended when asked"

# As a Chinese user reads the manual there: Debian 13's man-db and groff.
apt-get install -y -q --no-install-recommends man-db weston >/tmp/apt-tools.log 2>&1 ||
    fail "apt-get install man-db weston: $(tail -n 20 /tmp/apt-tools.log)"
man_out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -L zh_CN morvela 2>/tmp/man.log) || fail "man -L zh_CN morvela"
[ ! -s /tmp/man.log ] || fail "man -L zh_CN morvela warns: $(cat /tmp/man.log)"
printf '%s\n' "$man_out" | grep -A1 -x '名称' | grep -q 'morvela - 附带便纸条和日常小工具的日程管理程序' ||
    fail "man -L zh_CN morvela does not show the Chinese page: $(printf '%s\n' "$man_out" | head -n 8)"
say "man -L zh_CN morvela: $(printf '%s\n' "$man_out" | grep -A1 -x '名称' | tail -n 1 | sed 's/^ *//')"

# On Wayland, through the recommended qt6-wayland: a compositor without a screen (weston's headless backend), the
# program started with QT_QPA_PLATFORM=wayland, up when Qt's Wayland plugin is loaded and the window has drawn its
# texts, with nothing on its error output; a screenshot of it for whoever runs this (MORVELA_SCREENSHOT_DIR).
XDG_RUNTIME_DIR=/tmp/runtime weston --backend=headless --renderer=pixman --width=1280 --height=800 --socket=wayland-morvela --idle-time=0 \
    --debug --no-config >/tmp/weston.log 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S /tmp/runtime/wayland-morvela ] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(tail -n 20 /tmp/weston.log)"
    sleep 0.1
done
(cd /tmp/home && exec env -i PATH=/usr/bin:/bin HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime LANG=C.UTF-8 \
    WAYLAND_DISPLAY=wayland-morvela QT_QPA_PLATFORM=wayland MORVELA_DRIVE_D=/tmp/D sh -c "exec $exec_line") \
    >/tmp/morvela-wayland.log 2>&1 &
pid=$!
up=no
for _ in $(seq 150); do
    kill -0 "$pid" 2>/dev/null || break
    if grep -q '/platforms/libqwayland' "/proc/$pid/maps" 2>/dev/null &&
        grep -Eq '/fonts/.*/(uming|ukai|wqy-zenhei)\.ttc' "/proc/$pid/maps" 2>/dev/null; then
        up=yes
        break
    fi
    sleep 0.2
done
[ "$up" = yes ] || fail "the window did not come up on Wayland within 30 s: $(cat /tmp/morvela-wayland.log)"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself on Wayland: $(cat /tmp/morvela-wayland.log)"
grep -Eo '/[^ ]*/platforms/libqwayland[^ ]*\.so$' "/proc/$pid/maps" | sort -u | sed 's/^/   in use: /'
if [ -n "${SCREENSHOT_DIR:-}" ]; then
    (cd "$SCREENSHOT_DIR" && XDG_RUNTIME_DIR=/tmp/runtime WAYLAND_DISPLAY=wayland-morvela timeout 20 weston-screenshooter) ||
        echo "note: weston-screenshooter took no screenshot"
fi
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
kill "$weston_pid"
wait "$weston_pid" 2>/dev/null || true
[ "$status" -eq 143 ] || fail "the program ended with status $status on Wayland: $(cat /tmp/morvela-wayland.log)"
[ ! -s /tmp/morvela-wayland.log ] || fail "the program wrote to its error output on Wayland: $(cat /tmp/morvela-wayland.log)"
say "the installed program came up on Wayland (weston, headless) with qt6-wayland and ended when asked"
# The package cache outside keeps only what the archive still has.
apt-get autoclean -q >/dev/null
EOF

screenshots=''
if [ -n "${MORVELA_SCREENSHOT_DIR:-}" ]; then
    mkdir -p "$MORVELA_SCREENSHOT_DIR" "$trixie/tmp/screenshots"
    screenshots=$(cd "$MORVELA_SCREENSHOT_DIR" && pwd)
fi

say "installing and starting the package in the Debian 13 root"
as_root unshare --mount --propagation private sh -c '
    set -e
    trixie=$1 archives=$2
    mount -t proc proc "$trixie/proc"
    mount --rbind /dev "$trixie/dev"
    mount --bind "$archives" "$trixie/var/cache/apt/archives"
    if [ -n "$4" ]; then
        mount --bind "$4" "$trixie/tmp/screenshots"
        export SCREENSHOT_DIR=/tmp/screenshots
    fi
    exec chroot "$trixie" bash -s "$3"' sh "$trixie" "$cache/trixie-apt-archives" "$deb" "$screenshots" <"$work/inside.sh"
say "PASSED in $(($(date +%s) - started)) s"
