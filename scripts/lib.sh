# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers the scripts share; sourced, not run:   . "$root/scripts/lib.sh"
# A script that sources this file registers its clean-up with at_exit, never with its own EXIT trap (which would
# replace the one that stops the Xvfb and the Wine server started here).

morvela_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# say MESSAGE...: a step of a check, on the standard output ("== MESSAGE").
say() { printf '== %s\n' "$*"; }

# fail MESSAGE...: a check failed: says so on the error output ("FAILED: MESSAGE") and ends the script with
# status 1 (clean-up registered with at_exit runs).
fail() {
    printf 'FAILED: %s\n' "$*" >&2
    exit 1
}

# The one time a release carries is the last commit's (cmake/Reproducible.cmake): resource and package times.
# Exports SOURCE_DATE_EPOCH from the commit of the tree at $1 unless it is set already; outside a git checkout
# it stays unset.
export_source_date_epoch() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$1" log -1 --format=%ct 2>/dev/null || true)
    fi
    [ -z "$SOURCE_DATE_EPOCH" ] || export SOURCE_DATE_EPOCH
}

# as_root COMMAND [ARGUMENT...]: runs the command as root: as it is when this is root, else through sudo.
# sudo passes no environment on: name variables the command needs with env (as_root env NAME=VALUE COMMAND).
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# at_exit COMMAND: runs COMMAND (one string, evaluated) when the script exits, the last registered first. A
# command that fails makes a script that would have succeeded fail with the command's status; the others run
# all the same. A command returns, it never calls exit; it finds the script's exit status so far in
# $morvela_exit_status.
morvela_exit_commands=()
# shellcheck disable=SC2034 # read by the commands
morvela_exit_status=0
at_exit() {
    morvela_exit_commands+=("$1")
    trap morvela_run_exit_commands EXIT
}
morvela_run_exit_commands() {
    local status=$? i result
    set +e
    for ((i = ${#morvela_exit_commands[@]} - 1; i >= 0; i--)); do
        # shellcheck disable=SC2034 # read by the commands
        morvela_exit_status=$status
        eval "${morvela_exit_commands[i]}"
        result=$?
        [ "$status" -ne 0 ] || status=$result
    done
    exit "$status"
}

# trixie_apt FOLDER [deb-src]: a private apt configuration for Debian 13 (trixie) in FOLDER, for `apt-get
# "${apt_trixie[@]}" ...` (it sets the array apt_trixie): this machine's own Debian entries with the suite names
# changed (and deb-src entries added when asked), lists and cache of its own in FOLDER, and no dpkg status, so the
# Debian 12 system itself never sees trixie and can never be upgraded from it. Run `update` with it first.
trixie_apt() {
    local aptdir=$1 types=deb
    [ "${2:-}" != deb-src ] || types='deb deb-src'
    # shellcheck disable=SC2034 # read by the caller
    apt_trixie=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$aptdir/sources.list.d"
        -o Dir::Etc::preferences=/dev/null -o Dir::Etc::preferencesparts="$aptdir/preferences.d"
        -o Dir::State::lists="$aptdir/lists" -o Dir::Cache="$aptdir/cache" -o Dir::State::status=/dev/null
        -o APT::Sandbox::User=root)
    mkdir -p "$aptdir"/{sources.list.d,preferences.d,lists/partial,cache/archives/partial}
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed -e "s/^Types:.*/Types: $types/" -e 's/bookworm/trixie/g' /etc/apt/sources.list.d/debian.sources \
            >"$aptdir/sources.list.d/trixie.sources"
    elif [ "$types" = deb ]; then
        grep -h '^deb ' /etc/apt/sources.list | sed 's/bookworm/trixie/g' >"$aptdir/sources.list.d/trixie.list"
    else
        grep -h '^deb ' /etc/apt/sources.list | sed 's/bookworm/trixie/g' | sed 'p;s/^deb /deb-src /' \
            >"$aptdir/sources.list.d/trixie.list"
    fi
}

# configure_preset PRESET BUILD_DIR [CMAKE_ARGUMENT...]: configures BUILD_DIR with the preset PRESET of
# CMakePresets.json and the further arguments, compiling through ccache when it is installed.
configure_preset() {
    local preset=$1 dir=$2 launcher=()
    shift 2
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake --preset "$preset" -S "$morvela_root" -B "$dir" "${launcher[@]}" "$@"
}

# start_xvfb [SCREEN]: starts a virtual X display (SCREEN is WIDTHxHEIGHTxDEPTH, by default 1280x1024x24) on a
# display number no other X server holds (Xvfb picks it and says which: -displayfd), exports DISPLAY naming it,
# and stops the server at exit. Fails with Xvfb's messages when it does not start within 30 s.
start_xvfb() {
    local screen=${1:-1280x1024x24} fifo number=''
    fifo=$(mktemp -u "${TMPDIR:-/tmp}/morvela-xvfb.XXXXXX")
    mkfifo -m 600 "$fifo"
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$fifo" >"$fifo.log" 2>&1 &
    local pid=$!
    at_exit "kill $pid 2>/dev/null; wait $pid 2>/dev/null; rm -f '$fifo.log'; true"
    read -r -t 30 number <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$number" ]; then
        echo "Xvfb did not start within 30 s: $(cat "$fifo.log")" >&2
        return 1
    fi
    export DISPLAY=:$number
}

# start_window_manager: starts openbox on $DISPLAY, waits until it manages the screen (it then names the
# desktops) and stops it at exit. Fails with a message when it does not within 10 s.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    local pid=$! deadline=$((SECONDS + 10))
    at_exit "kill $pid 2>/dev/null; wait $pid 2>/dev/null; true"
    until xdotool get_num_desktops >/dev/null 2>&1; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            echo "the window manager (openbox) did not start on $DISPLAY within 10 s" >&2
            return 1
        fi
        sleep 0.2
    done
}

# wait_for_window [--except ID] SECONDS SEARCH...: prints the id of the first window that
# `xdotool search SEARCH...` finds (other than window ID), waiting up to SECONDS for one to appear. Fails with
# a message naming the search when none does.
#   window=$(wait_for_window 60 --onlyvisible --name '^Morvela$') || fail "no main window"
wait_for_window() {
    local except='' seconds deadline id
    if [ "$1" = --except ]; then
        except=$2
        shift 2
    fi
    seconds=$1
    shift
    deadline=$((SECONDS + seconds))
    while :; do
        for id in $(xdotool search "$@" 2>/dev/null); do
            if [ "$id" != "$except" ]; then
                echo "$id"
                return 0
            fi
        done
        [ "$SECONDS" -lt "$deadline" ] || break
        sleep 0.2
    done
    echo "no window (xdotool search $*${except:+, other than $except}) appeared within $seconds s" >&2
    return 1
}

# wine_environment [PREFIX]: the Windows the scripts run programs in: the 64-bit Wine prefix PREFIX (or the
# WINEPREFIX already set), a Chinese Windows (the zh_CN.UTF-8 locale gives code page 936 and the Chinese regional
# forms, whatever the caller's locale), Wine's own messages off unless WINEDEBUG asks for them, and no Mono or
# Gecko (nothing asks to download them).
wine_environment() {
    if [ $# -gt 0 ]; then
        WINEPREFIX=$1
    fi
    : "${WINEPREFIX:?no Wine prefix: name one or set WINEPREFIX}"
    export WINEPREFIX WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
    export WINEDLLOVERRIDES="mscoree,mshtml="
    unset LANGUAGE
}

# wine_prefix_ready DRIVER: makes the prefix of wine_environment if it is not there yet, with Wine's display
# driver DRIVER, and stops its wine server at exit:
#   x11   the X display DISPLAY names (start_xvfb first);
#   null  no display at all (DISPLAY is unset): windows are native but kept in memory. The desktop process
#         that wineboot started keeps the driver it chose, so Wine is stopped once the setting is written and
#         reads it on its next start.
wine_prefix_ready() {
    local driver=$1
    case "$driver" in
    x11) : "${DISPLAY:?the x11 driver needs an X display: start_xvfb first}" ;;
    null) unset DISPLAY ;;
    *)
        echo "wine_prefix_ready: no display driver $driver (x11 or null)" >&2
        return 2
        ;;
    esac
    at_exit 'wineserver --kill >/dev/null 2>&1 || true'
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot --init >/dev/null 2>&1
    fi
    if [ "$driver" = null ]; then
        wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /t REG_SZ /d null /f >/dev/null 2>&1
        wineserver --kill >/dev/null 2>&1 || true
    fi
    wineserver --wait >/dev/null 2>&1 || true
}

# Minimal Debian roots (debootstrap --variant=minbase) for checks that run in a clean system, as root: made once
# and cached in ${MORVELA_CACHE:-~/.cache/morvela}/<suite>-minbase-<day made>.tar, made afresh when older than 30
# days; the packages apt downloads there are kept beside it, in <suite>-apt-archives/.
morvela_cache=${MORVELA_CACHE:-$HOME/.cache/morvela}

# debian_root_tarball SUITE [--updated]: prints the cached root of SUITE (bookworm, trixie), made first if there is
# none young enough. A root is made in a scratch folder, packed, and renamed into place when complete, so no other
# run ever reads a half-written one. With --updated its sources are those of this machine's Debian: SUITE,
# SUITE-updates and the security suite (main), and it is brought up to date when made.
debian_root_tarball() {
    local suite=$1 updated=${2:-} started made t tarball='' work part
    local mirror=${MORVELA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
    local security=${MORVELA_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}
    mkdir -p "$morvela_cache/$suite-apt-archives/partial"
    started=$(date +%s)
    for t in "$morvela_cache/$suite"-minbase-*.tar; do # in the order of the day made: the newest young enough wins
        [ -f "$t" ] || continue
        made=$(basename "$t" .tar)
        made=${made#"$suite"-minbase-}
        if [ $((started - $(date -u -d "$made" +%s 2>/dev/null || echo 0))) -le $((30 * 86400)) ]; then
            tarball=$t
        fi
    done
    if [ -n "$tarball" ]; then
        echo "$tarball"
        return
    fi
    tarball=$morvela_cache/$suite-minbase-$(date -u +%Y%m%d).tar
    say "making a minimal Debian $suite root with debootstrap (cached as $tarball)" >&2
    work=$(mktemp -d "${TMPDIR:-/tmp}/morvela-$suite-root.XXXXXX")
    if ! as_root debootstrap --variant=minbase "$suite" "$work/root" "$mirror" >"$work/debootstrap.log" 2>&1; then
        echo "debootstrap: $(tail -n 20 "$work/debootstrap.log")" >&2
        as_root rm -rf "$work"
        return 1
    fi
    if [ "$updated" = --updated ]; then
        as_root rm -f "$work/root/etc/apt/sources.list"
        printf '%s\n' 'Types: deb' "URIs: $mirror" "Suites: $suite $suite-updates" 'Components: main' \
            'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' '' 'Types: deb' "URIs: $security" \
            "Suites: $suite-security" 'Components: main' \
            'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
            as_root tee "$work/root/etc/apt/sources.list.d/debian.sources" >/dev/null
        if ! in_debian_root "$work/root" "$suite" sh -c 'export DEBIAN_FRONTEND=noninteractive
                apt-get update -q && apt-get upgrade -y -q && apt-get autoclean -q' >"$work/upgrade.log" 2>&1; then
            echo "bringing the $suite root up to date: $(tail -n 20 "$work/upgrade.log")" >&2
            as_root rm -rf "$work"
            return 1
        fi
    fi
    as_root rm -rf "$work/root/var/cache/apt/archives"/*.deb
    part=$(mktemp "$tarball.part.XXXXXX")
    as_root tar --create --numeric-owner --xattrs --file "$part" -C "$work/root" .
    chmod 644 "$part"
    mv "$part" "$tarball"
    as_root rm -rf "$work"
    for t in "$morvela_cache/$suite"-minbase-*.tar; do
        [ "$t" = "$tarball" ] || rm -f "$t"
    done
    say "the $suite root took $(($(date +%s) - started)) s to make" >&2
    echo "$tarball"
}

# unpack_debian_root TARBALL FOLDER: unpacks a root of debian_root_tarball into FOLDER (new), with this machine's
# name servers.
unpack_debian_root() {
    mkdir "$2"
    as_root tar --extract --numeric-owner --xattrs --same-permissions --file "$1" -C "$2"
    as_root cp /etc/resolv.conf "$2/etc/resolv.conf" 2>/dev/null || true
}

# in_debian_root FOLDER SUITE [--bind FROM TO]... COMMAND [ARGUMENT...]: runs COMMAND as root, chrooted into the
# root unpacked in FOLDER, in a mount namespace of its own: /proc, /dev, the cached package archives of SUITE (as
# the root's /var/cache/apt/archives) and each FROM (at TO inside the root) are mounted for it alone, and nothing
# stays mounted after it. The command gets this script's environment: clean it with env -i where that matters.
in_debian_root() {
    local folder=$1 archives=$morvela_cache/$2-apt-archives binds=()
    shift 2
    while [ "${1:-}" = --bind ]; do
        binds+=("$2" "$3")
        shift 3
    done
    # shellcheck disable=SC2016 # the inner shell expands its own arguments
    as_root unshare --mount --propagation private sh -c '
        set -e
        folder=$1 archives=$2 binds=$3
        shift 3
        mount -t proc proc "$folder/proc"
        mount --rbind /dev "$folder/dev"
        mount --bind "$archives" "$folder/var/cache/apt/archives"
        while [ "$binds" -gt 0 ]; do
            mkdir -p "$folder$2"
            mount --bind "$1" "$folder$2"
            shift 2
            binds=$((binds - 1))
        done
        exec chroot "$folder" "$@"' sh "$folder" "$archives" $((${#binds[@]} / 2)) "${binds[@]}" "$@"
}

# remove_root_folder FOLDER: removes a scratch folder that held a root, unless something is still mounted below it
# (then it says so and leaves it).
remove_root_folder() {
    if grep -q " $1/" /proc/self/mountinfo; then
        echo "FAILED: something is still mounted below $1; left as it is" >&2
        return 1
    fi
    as_root rm -rf "$1"
}
