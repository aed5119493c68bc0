#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up the machine, builds Travamint with warnings as errors and runs every test: first the plain
# build (the one scripts/run.sh starts, with the benchmarks, each run once), then the Debian package,
# installed, run and purged, and built twice from clean clones of HEAD to the same bytes, then the
# same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, then each libFuzzer target
# for a bounded time (TRAVAMINT_FUZZ_SECONDS, 60 by default; 0 skips fuzzing).
# Any failing test, sanitizer report or fuzz finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

echo "== Plain build"
. scripts/plainbuild.sh
quiet_runtime_dir
configure_plain
cmake --build "$plain_build" -j "$jobs"
ctest --test-dir "$plain_build" --output-on-failure -j "$jobs"

# Outside ctest: it installs the package on this machine, which no parallel test may see half done.
echo "== Debian package"
tests/package/package_check.sh
echo "== The Debian package, built twice from clean clones"
tests/package/reproducible_check.sh

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVAMINT_WERROR=ON -DTRAVAMINT_SANITIZE=ON \
    >/dev/null
cmake --build build-asan -j "$jobs"
# Leak detection stays on for our code. What the system libraries keep until exit (D-Bus, fontconfig,
# the X and GL client libraries) is theirs, and has no frame of ours to fix.
cat >build-asan/lsan.supp <<'EOF'
leak:libdbus-1.so
leak:libfontconfig.so
leak:libxcb
leak:libX11.so
leak:libGLX
leak:libEGL
EOF
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/build-asan/lsan.supp:print_suppressions=0"
# The sweeps (label "sweep") walk the paths the other tests take over every currency and locale; the
# plain build runs them, and under the sanitizers they would take several times the test timeout.
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE sweep
unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS

fuzz_seconds=${TRAVAMINT_FUZZ_SECONDS:-60}
if [ "$fuzz_seconds" -gt 0 ]; then
    echo "== libFuzzer targets, ${fuzz_seconds} s each"
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
        -DTRAVAMINT_BUILD_FUZZ=ON -DTRAVAMINT_BUILD_TESTS=OFF -DTRAVAMINT_WERROR=ON >/dev/null
    cmake --build build-fuzz -j "$jobs" --target travamint_fuzz
    fuzz/run.sh build-fuzz "$fuzz_seconds"
fi
