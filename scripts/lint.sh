#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks that keep the sources as CONTRIBUTING.md says, over the files git tracks (a few seconds; CI runs it
# first):
# - shellcheck over every shell script: each *.sh, and each file whose first line starts sh or bash (.ci/run);
#   the repository's .shellcheckrc lets it read scripts/lib.sh where a script sources it;
# - clang-format --dry-run --Werror over every C++ file (*.cpp, *.h, ...), with the repository's .clang-format;
# - the scripts, presets and files that README.md, CONTRIBUTING.md and docs/ name in their commands and paths, and
#   their links, exist (scripts/lint-doc-names.pl says what it reads as a name).
# All run to the end, every note is printed, and the script fails when there is one. A new file is checked once
# git tracks it (git add). Installs what is missing first (scripts/install-deps.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cd "$root"

scripts=()
cpp=()
while IFS= read -r -d '' f; do
    if [ ! -f "$f" ] || [ -L "$f" ]; then
        continue
    fi
    case "$f" in
    *.sh | *.bash) scripts+=("$f") ;;
    *.c | *.cc | *.cpp | *.cxx | *.h | *.hh | *.hpp) cpp+=("$f") ;;
    *)
        first=''
        IFS= read -r first <"$f" 2>/dev/null || true
        if [[ $first =~ ^#!.*[/\ ](ba|da)?sh([[:space:]]|$) ]]; then
            scripts+=("$f")
        fi
        ;;
    esac
done < <(git ls-files -z)

status=0
echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p'): ${#scripts[@]} shell scripts"
if ! shellcheck "${scripts[@]}"; then
    echo "lint: shellcheck has notes (above): fix the code; a '# shellcheck disable=SC...' only where the code is right, with the reason" >&2
    status=1
fi
echo "$(clang-format --version | sed 's/^.*clang-format/clang-format/'): ${#cpp[@]} C++ files"
if ! clang-format --dry-run --Werror "${cpp[@]}"; then
    echo "lint: clang-format would change the files above: run clang-format -i on them" >&2
    status=1
fi
docs=(README.md CONTRIBUTING.md)
while IFS= read -r -d '' f; do
    docs+=("$f")
done < <(git ls-files -z 'docs/*.md')
echo "documentation: the scripts, presets and files named in ${#docs[@]} pages"
if ! perl scripts/lint-doc-names.pl <(git ls-files) CMakePresets.json "${docs[@]}"; then
    echo "lint: the documentation names scripts, presets or files (above) that are not there: mend the names" >&2
    status=1
fi
[ "$status" -ne 0 ] || echo "lint: clean"
exit "$status"
