#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer (into build-asan/) and runs them: the
# CMake preset "asan", whose test preset sets the sanitizers' options and the leak suppressions.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
MORVELA_BUILD_DIR=$(realpath -m "${MORVELA_BUILD_DIR:-$root/build-asan}")
export MORVELA_BUILD_DIR
MORVELA_PRESET=asan MORVELA_BUILD_TYPE='' "$root/scripts/build.sh"
cd "$root"
ctest --preset asan --test-dir "$MORVELA_BUILD_DIR" --parallel "$(nproc)"
