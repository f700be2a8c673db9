#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The part of scripts/check-debian13.sh that runs inside the Debian 13 root, as root, in a mount namespace of its
# own (/proc, /dev and the package cache are mounted for it alone and go with it); that script copies this file
# and lib.sh into the root and runs it there:   check-debian13-inside.sh PACKAGE.deb
# Not to be run on the machine itself: it installs the package with apt and starts programs as root. The
# Orca test (check-orca.sh, copied beside it) runs last.
set -euo pipefail
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
deb=$1
# What was started in the background and still runs is stopped at exit: it does not outlive a failed check (the
# root is removed after it).
stop_programs() {
    local running
    mapfile -t running < <(jobs -p)
    [ ${#running[@]} -eq 0 ] || kill "${running[@]}" 2>/dev/null || true
}
at_exit stop_programs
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
mkdir -m 700 /tmp/runtime
mkdir /tmp/home
# start_program LOG [NAME=VALUE...]: starts the desktop entry's command in the background, from a scratch home,
# with a clean environment and the variables given, its output into LOG; its process id in $pid.
start_program() {
    local log=$1
    shift
    (cd /tmp/home && exec env -i PATH=/usr/bin:/bin HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime LANG=C.UTF-8 \
        MORVELA_DRIVE_D=/tmp/D "$@" sh -c "exec $exec_line") >"$log" 2>&1 &
    pid=$!
}
# wait_until_up PLUGIN: waits up to 30 s for the program $pid to be up: the Qt platform plugin whose path matches
# PLUGIN is loaded and the window has drawn its Chinese texts (the fonts it drew them with are mapped into the
# process). Fails, with the program stopped, when it is not.
wait_until_up() {
    local plugin=$1
    for _ in $(seq 150); do
        kill -0 "$pid" 2>/dev/null || break
        if grep -q "$plugin" "/proc/$pid/maps" 2>/dev/null &&
            grep -Eq '/fonts/.*/(uming|ukai|wqy-zenhei)\.ttc' "/proc/$pid/maps" 2>/dev/null; then
            return 0
        fi
        sleep 0.2
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    return 1
}

say "starting Exec=$exec_line headless (offscreen)"
start_program /tmp/morvela.log QT_QPA_PLATFORM=offscreen
wait_until_up '/platforms/libqoffscreen\.so' || fail "the window did not come up within 30 s: $(cat /tmp/morvela.log)"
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
start_program /tmp/morvela-wayland.log WAYLAND_DISPLAY=wayland-morvela QT_QPA_PLATFORM=wayland
wait_until_up '/platforms/libqwayland' ||
    fail "the window did not come up on Wayland within 30 s: $(cat /tmp/morvela-wayland.log)"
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
# What a blind user hears there: Debian 13's Orca 48 speaking through speech-dispatcher 0.12, the installed
# program on Qt 6.8, in the Chinese locale (scripts/check-orca.sh).
say "installing Orca and what it runs with"
started=$(date +%s)
apt-get install -y -q --no-install-recommends orca speech-dispatcher at-spi2-core dbus-daemon xvfb xdotool \
    openbox locales >/tmp/apt-orca.log 2>&1 || fail "apt-get install orca: $(tail -n 20 /tmp/apt-orca.log)"
localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
dpkg-query -W -f='${Package} ${Version}\n' orca speech-dispatcher
bash "$(dirname "$0")/check-orca.sh" /usr/bin/morvela
say "Orca 48 heard the pages, the results and the message box ($(($(date +%s) - started)) s)"
# The package cache outside keeps only what the archive still has.
apt-get autoclean -q >/dev/null
