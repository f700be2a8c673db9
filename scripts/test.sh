#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a fresh Debian 12 machine, builds Morvela with its tests and runs every test headless (the CMake
# preset "default").
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${MORVELA_BUILD_DIR:-$root/build}")
"$root/scripts/install-deps.sh"
MORVELA_BUILD_DIR=$build "$root/scripts/build.sh"
cd "$root"
ctest --preset default --test-dir "$build" --parallel "$(nproc)"
