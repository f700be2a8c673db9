#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The part of scripts/test-wine10.sh that runs inside the Debian 13 root, as root, in a mount namespace of its own
# (/proc, /dev, the package cache, the checkout and the build folder are mounted for it alone and go with it).
# Not to be run on the machine itself: it installs packages with apt.
set -euo pipefail
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
build=${MORVELA_WINDOWS_BUILD_DIR:?set by scripts/test-wine10.sh}
export DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8
start=$(date +%s)
say "Debian $(cat /etc/debian_version)"
apt-get update -q >/tmp/apt-update.log 2>&1 || fail "apt-get update: $(tail -n 20 /tmp/apt-update.log)"
# wine64 alone runs the 64-bit programs; CMake brings CTest; the Chinese locale and the fonts scripts/wine-test.sh
# hands the offscreen platform.
# The package cache is shared with the other Debian 13 checks (mounted from the machine's cache): while another
# one's apt holds its lock, this one waits (up to 15 minutes), as apt waits for dpkg's lock.
for attempt in $(seq 180); do
    if apt-get install -y -q --no-install-recommends wine wine64 cmake locales fonts-arphic-uming fonts-arphic-ukai \
        fonts-wqy-zenhei >/tmp/apt-install.log 2>&1; then
        break
    fi
    if ! grep -q 'Could not get lock /var/cache/apt/archives/lock' /tmp/apt-install.log || [ "$attempt" -eq 180 ]; then
        fail "apt-get install: $(tail -n 40 /tmp/apt-install.log)"
    fi
    sleep 5
done
localedef -i zh_CN -f UTF-8 zh_CN.UTF-8
say "$(wine --version 2>/dev/null)"
installed=$(date +%s)

# Wine 10's wine server ends at start ("free(): invalid pointer") whenever TMPDIR is set, to whatever: unset.
unset TMPDIR
wine_environment "$build/wineprefix-wine10"
wine_prefix_ready null
wineserver --persistent </dev/null >/dev/null 2>&1 &
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
prefixed=$(date +%s)

status=0
# The tests labelled build_machine read the Windows files with the build machine's tools (python3-pefile), which
# this root does not have. Those labelled desktop need Wine's task bar to reserve its strip of the work area, which
# Wine 10 does not (it shows the task bar on its desktop, yet reports the whole screen as the work area); and this
# root has no X server for them. The Wine 8 pass runs both.
(cd "$build" && ctest --output-on-failure --timeout 300 -LE 'build_machine|desktop' "$@") || status=$?
tested=$(date +%s)
# The package cache outside keeps only what the archive still has.
apt-get autoclean -q >/dev/null
echo "In the Debian 13 root: packages $((installed - start)) s, Wine prefix $((prefixed - installed)) s, tests $((tested - prefixed)) s"
exit $status
