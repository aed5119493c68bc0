#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in build-bench (Release) and prints a table of medians:
#  - in-process, on the real main window offscreen: each pick, one Calculate, a walk with the Down
#    arrow through all origins, the wallet chart rendered into a PDF (and with a fee and without in
#    turn), the phone picture drawn and saved as a PNG file, the Today's Rates dialog opened, today's
#    rates applied to the window's sides, a keystroke in Convert and a fee change redrawing the
#    preview; and, without the window, today's rates read from a 340-currency JSON and from the ECB's
#    daily XML and resolved for both sides (Google Benchmark, 9 repetitions);
#  - start-up, on a virtual X display: the program, ended as soon as its window is painted, against a
#    bare Qt Widgets window of the same size from the same build (TRAVAMINT_BENCH_RUNS runs each, 21
#    by default, alternating), as wall time and peak resident memory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/xwindow.sh
runs=${TRAVAMINT_BENCH_RUNS:-21}
build=build-bench

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRAVAMINT_BUILD_BENCH=ON -DTRAVAMINT_BUILD_TESTS=OFF \
    -DTRAVAMINT_WERROR=ON >/dev/null
cmake --build "$build" --target travamint_benchmarks >/dev/null

work=$(mktemp -d)
XVFB_PID=
trap '[ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LANG=en_US.UTF-8

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# In-process figures.
QT_QPA_PLATFORM=offscreen "$build/bench/travamint_bench" --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/bench.csv" --benchmark_out_format=csv \
    >"$work/bench.txt" 2>&1 || { cat "$work/bench.txt"; exit 1; }
if grep -q 'error_occurred\|ERROR OCCURRED' "$work/bench.txt"; then
    cat "$work/bench.txt"
    exit 1
fi

# Start-up figures, on a display of their own.
start_display "$work" 1280x1024 || { echo "bench: Xvfb did not start"; exit 1; }
unset QT_QPA_PLATFORM

# One run: prints "<wall seconds> <peak RSS in KiB>".
measure() {
    local start end
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$work/rss" "$@" >"$work/out" 2>"$work/err" || { cat "$work/err"; return 1; }
    end=$(date +%s%N)
    echo "$(awk -v ns=$((end - start)) 'BEGIN {printf "%.4f", ns / 1e9}') $(tail -n1 "$work/rss")"
}
size=$("$build/bench/travamint_startprobe" 2>/dev/null | tail -n1) # also warms the caches
width=${size%x*} height=${size#*x}
"$build/bench/travamint_bareprobe" "$width" "$height" 2>/dev/null
: >"$work/app"
: >"$work/bare"
for _ in $(seq "$runs"); do
    measure "$build/bench/travamint_startprobe" >>"$work/app"
    measure "$build/bench/travamint_bareprobe" "$width" "$height" >>"$work/bare"
done
app_time=$(cut -d' ' -f1 "$work/app" | median) bare_time=$(cut -d' ' -f1 "$work/bare" | median)
app_rss=$(cut -d' ' -f2 "$work/app" | median) bare_rss=$(cut -d' ' -f2 "$work/bare" | median)

echo "Travamint benchmarks (medians; $(nproc) CPUs, Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6))"
echo
printf '| %-44s | %14s |\n' "What" "Median"
printf '|%s|%s|\n' "----------------------------------------------" "----------------"
# Google Benchmark's CSV: name,iterations,real_time,cpu_time,time_unit,...
awk -F, 'BEGIN {
    label["OriginPick"] = "Origin pick (List1), handler"
    label["OriginPickAndPaint"] = "Origin pick (List1) and repaint"
    label["DestinationPick"] = "Destination pick (List2), handler"
    label["DestinationPickAndPaint"] = "Destination pick (List2) and repaint"
    label["Calculate"] = "Calculate"
    label["WalkDownAllOrigins"] = "Down arrow through all origins (262 picks)"
    label["ChartToPdf"] = "Wallet chart rendered to PDF"
    label["ChartToPdfLongFigures"] = "Wallet chart, Germany to Turkey"
    label["SavePictureLongFigures"] = "Phone picture saved, Germany to Turkey"
    label["ChartToPdfWithFee"] = "Wallet chart with a 2.5 % fee, to PDF"
    label["ChartToPdfWithoutFee"] = "The same without a fee, alternated with it"
    label["ChartToPdfLongFiguresWithFee"] = "Germany to Turkey with a 2.5 % fee, to PDF"
    label["ChartToPdfLongFiguresWithoutFee"] = "The same without a fee, alternated with it"
    label["FeeChangeRedrawsPreview"] = "Fee changed: preview redrawn, Germany to Turkey"
    label["ConvertKeystroke"] = "A keystroke in Convert, the result shown"
    label["RatesDialogOpens"] = "Today\x27s Rates dialog opened and painted"
    label["ApplyTodaysRates"] = "Today\x27s rates applied to the window\x27s sides"
    label["ReadCurrencyApi340"] = "Rates read: currency-api, 340 currencies"
    label["ReadEcbDaily"] = "Rates read: the ECB daily file"
    label["ResolveBothSides"] = "Rates resolved for both sides, Germany to Turkey"
}
$1 ~ /_median"?$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/\/manual_time$/, "", name); sub(/^BM_/, "", name)
    unit = $5; gsub(/"/, "", unit)
    printf "| %-44s | %11.3f %-2s |\n", (name in label) ? label[name] : name, $3, unit
}' "$work/bench.csv"
printf '| %-44s | %11.1f ms |\n' "Start-up to first paint: Travamint" "$(awk -v t="$app_time" 'BEGIN {print t * 1000}')"
printf '| %-44s | %11.1f ms |\n' "Start-up to first paint: bare ${width}x${height} window" \
    "$(awk -v t="$bare_time" 'BEGIN {print t * 1000}')"
printf '| %-44s | %12.2fx |\n' "Start-up time ratio" "$(awk -v a="$app_time" -v b="$bare_time" 'BEGIN {print a / b}')"
printf '| %-44s | %11.1f MB |\n' "Peak memory: Travamint" "$(awk -v k="$app_rss" 'BEGIN {print k / 1024}')"
printf '| %-44s | %11.1f MB |\n' "Peak memory: bare window" "$(awk -v k="$bare_rss" 'BEGIN {print k / 1024}')"
printf '| %-44s | %12.2fx |\n' "Peak memory ratio" "$(awk -v a="$app_rss" -v b="$bare_rss" 'BEGIN {print a / b}')"
