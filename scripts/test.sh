#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, builds Morvela with its tests and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
# The run's settings are the test preset "default"'s, which cannot serve a build folder of the caller's choice
# (MORVELA_BUILD_DIR): ctest 3.25 runs a test preset in its own build folder when that exists, whatever
# --test-dir says.
export QT_QPA_PLATFORM=offscreen
# The placement tests on X11 desktops of their own (tests/x11/) fail, rather than skip, without Xvfb.
export MORVELA_REQUIRE_X11=1
cd "${MORVELA_BUILD_DIR:-$root/build}"
ctest --output-on-failure --timeout 300 --parallel "$(nproc)"
