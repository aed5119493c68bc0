# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/run.sh and scripts/test.sh: the plain build, which the one starts and the other
# tests first. Both configure it alike, so going from one to the other never rebuilds from scratch.
# It builds the benchmarks too, which the tests run once.
plain_build=build
configure_plain() {
    cmake -S . -B "$plain_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVAMINT_WERROR=ON \
        -DTRAVAMINT_BUILD_BENCH=ON >/dev/null
}

# The benchmarks' build, in Release, which bench.sh and cardbench.sh share.
bench_build=build-bench
configure_bench() {
    cmake -S . -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAVAMINT_BUILD_BENCH=ON \
        -DTRAVAMINT_BUILD_TESTS=OFF -DTRAVAMINT_WERROR=ON >/dev/null
}

# quantile Q: the Q-quantile of the numbers on standard input, one a line (linear between neighbours).
quantile() {
    sort -g | awk -v q="$1" '{v[NR] = $1} END {h = (NR - 1) * q + 1; l = int(h); print v[l] + (h - l) * (v[l + 1] - v[l])}'
}
median() { quantile 0.5; }

# Outside a desktop session (as root, say) no runtime folder is set, and every Qt program, the
# build's help generator among them, complains before making one of its own; this makes the same
# folder quietly.
quiet_runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR="${TMPDIR:-/tmp}/runtime-$(id -un)"
        mkdir -p "$XDG_RUNTIME_DIR"
        chmod 700 "$XDG_RUNTIME_DIR"
    fi
}
