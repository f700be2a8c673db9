# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers the scripts share; sourced, not run.

# The one time a release carries is the last commit's (cmake/Reproducible.cmake): resource and package times.
# Exports SOURCE_DATE_EPOCH from the commit of the tree at $1 unless it is set already; outside a git checkout
# it stays unset.
export_source_date_epoch() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$1" log -1 --format=%ct 2>/dev/null || true)
    fi
    [ -z "$SOURCE_DATE_EPOCH" ] || export SOURCE_DATE_EPOCH
}
