#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/package.sh
# Builds the Debian package travamint_<version>_<architecture>.deb in build-deb/, a build of its own
# with Debian's compile flags alone, the prefix /usr and no tests, and prints the package's path.
# Needs dpkg-dev (for dpkg-shlibdeps), which the set-up installs with the compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
# CPack gives the members of the .deb and its staged folders the modes they get on disk, so the
# builder's umask would reach the package.
umask 0022
scripts/setup.sh
. scripts/plainbuild.sh
quiet_runtime_dir
build="build-deb"
# One time for every build of this version, the changelog's, so that two builds of one commit give
# the same package: the resource compiler embeds it for the files it compiles in, and CPack gives it
# to every file of the package.
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l resources/doc/changelog -STimestamp)
export SOURCE_DATE_EPOCH

# Hardened as Debian builds its own packages; CMake reads these only when it first configures.
if [ ! -f "$build/CMakeCache.txt" ]; then
    eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
    export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
fi
mkdir -p "$build"
# Quiet when all goes well; what went wrong, when not. CMAKE_BUILD_PARALLEL_LEVEL sets the jobs.
quietly() { "$@" >"$build/step.log" 2>&1 || { cat "$build/step.log" >&2; exit 1; }; }
# The build type None adds no flags of its own (Release would put -O3 after Debian's -O2), as
# Debian's own CMake packages are built.
quietly cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DTRAVAMINT_BUILD_TESTS=OFF \
    -DTRAVAMINT_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr
quietly cmake --build "$build"
rm -f "$build"/travamint_*.deb
quietly cpack -G DEB --config "$build/CPackConfig.cmake" -B "$PWD/$build"
deb=$(ls "$build"/travamint_*.deb)
echo "$PWD/$deb"
