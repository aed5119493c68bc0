#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/spdx.sh [FILE...]
# Gives each source file the licence line "SPDX-License-Identifier: GPL-3.0-or-later" as a comment of
# its own language: "//" in C++, "#" in CMake, shell and Python. The line comes first, or after the
# "#!" line (and a Python coding line) where the file has one. Without FILEs, every file git tracks;
# other kinds of file are passed over. A file that has the line already is left as it is, so a second
# run changes nothing. Prints each file it changes.
set -euo pipefail
cd "$(dirname "$0")/.."
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# comment_of FILE: the comment mark of FILE's language; fails for any other file.
comment_of() {
    case "$1" in
    *.cpp | *.h) echo "//" ;;
    *.cmake | */CMakeLists.txt | CMakeLists.txt | *.sh | *.py) echo "#" ;;
    *) head -n1 "$1" | grep -qE '^#!.*\b(sh|bash|python3?)\b' && echo "#" ;;
    esac
}

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files)
fi
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    mark=$(comment_of "$file") || continue
    # Where this script puts it, within the first three lines.
    head -n3 "$file" | grep -qxF "$mark $licence" && continue
    after=0
    if head -n1 "$file" | grep -q '^#!'; then
        after=1
        sed -n 2p "$file" | grep -qE '^#.*coding[:=]' && after=2
    fi
    if [ ! -s "$file" ]; then
        echo "$mark $licence" >"$file"
    elif [ "$after" -eq 0 ]; then
        sed -i "1i $mark $licence" "$file"
    else
        sed -i "${after}a $mark $licence" "$file"
    fi
    echo "$file"
done
