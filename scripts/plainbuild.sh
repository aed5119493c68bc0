# Sourced by scripts/run.sh and scripts/test.sh: the plain build, which the one starts and the other
# tests first. Both configure it alike, so going from one to the other never rebuilds from scratch.
# It builds the benchmarks too, which the tests run once.
plain_build=build
configure_plain() {
    cmake -S . -B "$plain_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVAMINT_WERROR=ON \
        -DTRAVAMINT_BUILD_BENCH=ON >/dev/null
}
