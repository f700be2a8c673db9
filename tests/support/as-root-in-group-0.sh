#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program as root the way `sudo` and `su -` leave root on Debian: group 0, and group 0 as its one
# supplementary group too (a container's root, CI's, often has no supplementary group at all, and a test that
# forgets to drop them passes there). Skipped (exit 77) for any other user, who has no such groups to drop.
#   as-root-in-group-0.sh PROGRAM [ARGUMENT...]
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "not root: the groups of root are not this run's to check"
    exit 77
fi
in_group_0=(setpriv --reuid=0 --regid=0 --groups=0 --)
groups=$("${in_group_0[@]}" sed -n 's/^Groups:[[:space:]]*//p' /proc/self/status)
if [ "${groups%% }" != 0 ]; then
    echo "FAILED: the run's supplementary groups are [$groups], not [0]" >&2
    exit 1
fi
echo "as root, group 0, supplementary groups: $groups"
exec "${in_group_0[@]}" "$@"
