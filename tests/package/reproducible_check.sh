#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# reproducible_check.sh [COMMIT]
# Clones a commit (HEAD by default) into two folders of different names and lengths and builds the
# Debian package in each with scripts/package.sh, as two builders would, the second under a umask of
# 002, as many a desktop user has: the two packages must be the same to the byte. What is not
# committed is not in the clones.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}") || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
sums=()
for clone in a second-clone; do
    [ "$clone" = a ] && umask 0022 || umask 0002
    if ! git clone -q --no-checkout "$root" "$work/$clone" || ! git -C "$work/$clone" checkout -q --detach "$commit"; then
        echo "FAIL: could not clone $commit into $work/$clone"
        exit 1
    fi
    deb=$("$work/$clone/scripts/package.sh" | tail -n1)
    [ -f "$deb" ] || { echo "FAIL: scripts/package.sh made no package in $work/$clone"; exit 1; }
    sums+=("$(sha256sum <"$deb" | cut -d' ' -f1)")
    echo "$clone (umask $(umask)): $(basename "$deb") ${sums[-1]}"
done
if [ "${sums[0]}" = "${sums[1]}" ]; then
    echo "ok: two builds of $(git -C "$root" rev-parse --short "$commit") give the same package"
else
    echo "FAIL: two builds of $(git -C "$root" rev-parse --short "$commit") give different packages"
    exit 1
fi
