#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cardbench.sh BASE_BUILD [RUNS]: the wallet chart to PDF, UAE to Albania and Germany to Turkey, in
# this tree's benchmark program against another build's, in the same sitting: RUNS runs of each (3 by
# default), the two programs taking turns, each run the median of 9 repetitions. Prints every run and
# the medians of the runs, in ms per card, and how the two compare.
#
# BASE_BUILD is a build folder of another commit with its benchmarks built in Release, e.g.:
#   git worktree add ../card-base ee2973b
#   cmake -S ../card-base -B ../card-base/build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release \
#       -DTRAVAMINT_BUILD_BENCH=ON -DTRAVAMINT_BUILD_TESTS=OFF
#   cmake --build ../card-base/build-bench -j6 --target travamint_bench
#   scripts/cardbench.sh ../card-base/build-bench
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//' >&2
    exit 2
fi
base=$(cd "$1" && pwd)/bench/travamint_bench
runs=${2:-3}
cd "$(dirname "$0")/.."
. scripts/xwindow.sh
. scripts/plainbuild.sh
begin_window_run
[ -x "$base" ] || die "no benchmark program in $1/bench"

configure_bench
cmake --build "$bench_build" --target travamint_bench >/dev/null
here=$PWD/$bench_build/bench/travamint_bench

export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/xdg LANG=en_US.UTF-8 HOME=$work/home
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir "$HOME"

# run NAME PROGRAM: one run; appends "NAME <benchmark> <median ms>" to the runs file for each card.
run() {
    "$2" --benchmark_filter='^BM_ChartToPdf(LongFigures)?$' --benchmark_repetitions=9 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null >"$work/out.csv" ||
        die "$2 failed"
    if grep -q 'error_occurred.*true\|ERROR OCCURRED' "$work/out.csv"; then
        cat "$work/out.csv" >&2
        die "a benchmark reported an error"
    fi
    # Google Benchmark's CSV: name,iterations,real_time,cpu_time,time_unit,...
    awk -F, -v who="$1" '$1 ~ /_median"?$/ {
        name = $1; gsub(/"/, "", name); sub(/_median$/, "", name)
        print who, name, $3
    }' "$work/out.csv" >>"$work/runs"
}

: >"$work/runs"
for i in $(seq "$runs"); do
    # Each in turn first, so that neither always follows the other.
    if ((i % 2)); then
        run base "$base"
        run this "$here"
    else
        run this "$here"
        run base "$base"
    fi
done

echo "Wallet chart to PDF, ms per card (medians of 9 repetitions; $runs runs each, alternated; $(nproc) CPUs)"
echo "base: $1"
echo
printf '| %-24s | %-32s | %-32s | %8s | %8s | %7s |\n' "Card" "Base, each run" "This tree, each run" "Base" "This" "Ratio"
printf '|%s|%s|%s|%s|%s|%s|\n' "--------------------------" "----------------------------------" \
    "----------------------------------" "----------" "----------" "---------"
for bm in BM_ChartToPdf BM_ChartToPdfLongFigures; do
    label="UAE to Albania"
    [ "$bm" = BM_ChartToPdfLongFigures ] && label="Germany to Turkey"
    of() { awk -v who="$1" -v bm="$bm" '$1 == who && $2 == bm {print $3}' "$work/runs"; }
    b=$(of base | median) t=$(of this | median)
    printf '| %-24s | %-32s | %-32s | %8.3f | %8.3f | %6.3fx |\n' "$label" "$(of base | xargs printf '%.3f ')" \
        "$(of this | xargs printf '%.3f ')" "$b" "$t" "$(awk -v b="$b" -v t="$t" 'BEGIN {print t / b}')"
done
