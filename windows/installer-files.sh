#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by makensis for NSIS.template.in: describes the files staged for the installer in an NSIS header.
#   installer-files.sh STAGED_FOLDER OUTPUT.nsh
# OUTPUT gets LONGEST_FILE and LONGEST_FOLDER, the length in characters of the longest path of a file and of
# a folder relative to the installation folder (Windows' backslashes; 0 when there is no folder), and the
# macros MorvelaFiles DO and MorvelaFolders DO, which insert the macro DO once for each file, and for each
# folder (the deepest first), with its relative path; MorvelaStaged DO inserts DO once for each file with its
# relative path, its number (1, 2, ...: the installer stages file N as ~Morvela-N.new) and its size in KiB
# (rounded up). FILE_LIST is every file's relative path, separated by "|"; FILES_KIB their sizes together, in KiB.
set -eu
cd "$1"
find . -type f | sed 's#^\./##; s#/#\\#g' | LC_ALL=C sort >"$2.files"
find . -mindepth 1 -type d | sed 's#^\./##; s#/#\\#g' | LC_ALL=C sort -r >"$2.folders"
LC_ALL=C.UTF-8 awk '
    { if (length($0) > file) file = length($0)
      folder_path = $0
      if (sub(/\\[^\\]*$/, "", folder_path) && length(folder_path) > folder) folder = length(folder_path)
      lines = lines "    !insertmacro ${DO} \"" $0 "\"\n" }
    END { printf "!define LONGEST_FILE %d\n!define LONGEST_FOLDER %d\n", file, folder + 0
          printf "!macro MorvelaFiles DO\n%s!macroend\n", lines }' "$2.files" >"$2"
find . -type f -printf '%P\t%s\n' | sed 's#/#\\#g' | LC_ALL=C sort -t "$(printf '\t')" -k1,1 |
    LC_ALL=C.UTF-8 awk -F '\t' '
    { kib = int(($2 + 1023) / 1024); total += kib; list = list (NR > 1 ? "|" : "") $1
      lines = lines "    !insertmacro ${DO} \"" $1 "\" " NR " " kib "\n" }
    END { printf "!define FILES_KIB %d\n!define FILE_LIST \"%s\"\n", total, list
          printf "!macro MorvelaStaged DO\n%s!macroend\n", lines }' >>"$2"
awk '{ lines = lines "    !insertmacro ${DO} \"" $0 "\"\n" }
     END { printf "!macro MorvelaFolders DO\n%s!macroend\n", lines }' "$2.folders" >>"$2"
rm -f "$2.files" "$2.folders"
