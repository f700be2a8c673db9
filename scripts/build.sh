#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Morvela into build/ (or $MORVELA_BUILD_DIR) with the CMake preset $MORVELA_PRESET
# (CMakePresets.json; default: "default", RelWithDebInfo). MORVELA_BUILD_TYPE, when set, overrides the preset's
# build type; MORVELA_TARGET, when set, builds that target alone (scripts/run.sh: the program "morvela", not the
# tests). Extra arguments go to cmake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MORVELA_BUILD_DIR:-$root/build}
# shellcheck source=lib.sh
. "$root/scripts/lib.sh"
export_source_date_epoch "$root"
type=()
[ -z "${MORVELA_BUILD_TYPE:-}" ] || type=(-DCMAKE_BUILD_TYPE="$MORVELA_BUILD_TYPE")
configure_preset "${MORVELA_PRESET:-default}" "$build" "${type[@]}" "$@"
target=()
[ -z "${MORVELA_TARGET:-}" ] || target=(--target "$MORVELA_TARGET")
cmake --build "$build" --parallel "$(nproc)" "${target[@]}"
