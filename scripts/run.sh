#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, builds the program Morvela (not its tests) and starts it. The window needs a
# display that answers: the X display named by DISPLAY (or a Wayland one, where Qt's Wayland platform is
# installed); without one it says so in one line, and how to start Morvela without one, before building anything.
# With QT_QPA_PLATFORM set, Qt's platform is the caller's choice and no display is looked for.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# Whether something accepts a connection on the Unix socket $1 (an abstract one when it starts with "@").
socket_answers() {
    perl -MIO::Socket::UNIX -e '
        my $peer = $ARGV[0] =~ s/^@/\0/r;
        exit(IO::Socket::UNIX->new(Type => IO::Socket::UNIX::SOCK_STREAM(), Peer => $peer) ? 0 : 1);' "$1"
}

# Whether the X display named like DISPLAY ([host]:number[.screen]) accepts a connection: a local one on its socket
# (in the file system or abstract), any other on its TCP port.
x_display_answers() {
    local host=${1%:*} number=${1##*:}
    number=${number%%.*}
    [[ $number =~ ^[0-9]+$ ]] || return 1
    if [ -z "$host" ] || [ "$host" = unix ]; then
        socket_answers "/tmp/.X11-unix/X$number" || socket_answers "@/tmp/.X11-unix/X$number"
    else
        # shellcheck disable=SC2016 # the inner shell expands its own arguments
        timeout 5 bash -c ': >"/dev/tcp/$0/$1"' "${host#*/}" "$((6000 + number))" 2>/dev/null
    fi
}

# Whether the Wayland display named like WAYLAND_DISPLAY answers and Qt has a Wayland platform to use it with.
wayland_display_answers() {
    local socket=$1
    [[ $socket == /* ]] || socket=${XDG_RUNTIME_DIR:-/nonexistent}/$socket
    compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland*.so' >/dev/null && socket_answers "$socket"
}

# What is missing, in one line, and how to start Morvela without a display of its own; nothing when a display
# answers.
display_problem() {
    local missing
    if [ -n "${DISPLAY:-}" ] && x_display_answers "$DISPLAY"; then
        return 0
    fi
    if [ -n "${WAYLAND_DISPLAY:-}" ] && wayland_display_answers "$WAYLAND_DISPLAY"; then
        return 0
    fi
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        missing="no display (DISPLAY and WAYLAND_DISPLAY are not set)"
    else
        missing="no display answers (${DISPLAY:+DISPLAY=$DISPLAY}${DISPLAY:+${WAYLAND_DISPLAY:+, }}"
        missing+="${WAYLAND_DISPLAY:+WAYLAND_DISPLAY=$WAYLAND_DISPLAY})"
    fi
    echo "run.sh: $missing. Start Morvela in a graphical session; headless with 'xvfb-run -a ./scripts/run.sh'" \
        "(apt-get install xvfb); or remotely with 'ssh -X', or 'QT_QPA_PLATFORM=vnc ./scripts/run.sh' and a VNC" \
        "viewer on port 5900."
}

if [ -z "${QT_QPA_PLATFORM:-}" ]; then
    problem=$(display_problem)
    if [ -n "$problem" ]; then
        printf '%s\n' "$problem" >&2
        exit 1
    fi
fi
"$root/scripts/install-deps.sh"
MORVELA_TARGET=morvela "$root/scripts/build.sh"
exec "${MORVELA_BUILD_DIR:-$root/build}/app/morvela" "$@"
