#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layer rules of CONTRIBUTING.md, checked over the C++ sources (the CTest test `layers`):
#   tests/layers/check-layers.sh QT_HEADERS FEATURE_FOLDER...
# run from the source root, with Qt's header folder (the one holding QtCore/ and QtWidgets/) and the feature
# folders of the top CMakeLists.txt. Every line that breaks a rule is printed as file:line: text under the rule.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 QT_HEADERS FEATURE_FOLDER..." >&2; exit 2; }
qt=$1
shift
features=("$@")
status=0

# rule MESSAGE REGEX [FOLDER | FILE | GREP OPTION]...: no line of the C++ sources searched matches REGEX (an
# extended regular expression). Folders are searched with their subfolders.
rule() {
    local message=$1 regex=$2 found lines code=0
    shift 2
    found=$(grep -rnE --include='*.h' --include='*.cpp' "$@" -e "$regex") || code=$?
    if [ "$code" -eq 0 ]; then
        echo "Layer rule broken: $message" >&2
        mapfile -t lines <<<"$found"
        printf '  %s\n' "${lines[@]}" >&2
        status=1
    elif [ "$code" -ne 1 ]; then
        echo "Cannot check the rule \"$message\" in: $*" >&2
        status=1
    fi
}

join() {
    local IFS='|'
    echo "$*"
}

# The headers of Qt's GUI and network modules, which the logic may not include (its library links Qt Core only).
if [ ! -d "$qt/QtCore" ] || [ ! -d "$qt/QtWidgets" ]; then
    echo "No Qt headers in $qt" >&2
    exit 2
fi
gui_headers=$(printf '%s\n' "$qt"/QtGui/* "$qt"/QtWidgets/* "$qt"/QtNetwork/* | sed 's#.*/##' |
              grep -E '^(Q[A-Za-z0-9]+|q[a-z0-9_]+\.h)$' | sed 's/\./\\./' | sort -u | paste -sd'|')
# The logic: common/ but common/ui/, and each feature folder but its pages and handlers.
logic=(--exclude='*Page.*' --exclude='*Handlers.*' --exclude-dir=ui common "${features[@]}")

rule "common/ and platform/ include nothing above them" "#include \"($(join app "${features[@]}"))/" common platform
rule "platform/ includes nothing of common/" '#include "common/' platform
rule "a feature folder never includes app/" '#include "app/' "${features[@]}"
for feature in "${features[@]}"; do
    others=()
    for other in "${features[@]}"; do
        [ "$other" = "$feature" ] || others+=("$other")
    done
    rule "$feature/ includes no other feature folder" "#include \"($(join "${others[@]}"))/" "$feature"
done
rule "the logic includes no page, no handlers and nothing of common/ui/" \
    '#include "(common/ui/|[a-z]+/[A-Za-z]*(Page|Handlers)\.h")' "${logic[@]}"
rule "the logic includes no Qt Widgets, Gui or Network header" \
    "#include <((QtGui|QtWidgets|QtNetwork)/)?($gui_headers)>" "${logic[@]}"
# What differs between systems is in platform/win/ or platform/posix/, the folder CMake picks for the system.
os_test='^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif).*(Q_OS_|_WIN32|__linux|__unix|__APPLE__|SIGXFSZ|EDQUOT)'
rule "no operating-system test outside platform/win/ and platform/posix/" "$os_test" \
    --exclude-dir=win --exclude-dir=posix app common "${features[@]}" platform

exit $status
