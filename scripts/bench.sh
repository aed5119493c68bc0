#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in build-bench (Release) and prints a table of medians:
#  - in-process, on the real main window offscreen: each pick, alone and with the repaint it causes,
#    against the same pick's floor (bare Qt widgets in the window's places showing what it shows) as
#    a ratio, one Calculate, a walk with the Down arrow through all origins, the wallet chart rendered
#    into a PDF (and with a fee and without in turn), the phone picture drawn and saved as a PNG file,
#    the Today's Rates dialog opened, today's rates applied to the window's sides, a keystroke in
#    Convert and a fee change redrawing the preview; and, without the window, today's rates read from a 340-currency JSON and from the ECB's
#    daily XML and resolved for both sides, and the same 340 currencies read back as kept for the next
#    start (Google Benchmark, 9 repetitions);
#  - start-up, on a virtual X display: the program, ended as soon as its window is painted, with no
#    kept rates and with a kept file of 340 currencies, against a bare Qt Widgets window of the same
#    size from the same build (TRAVAMINT_BENCH_RUNS runs each, 21 by default, alternating), as wall
#    time and peak resident memory, and how long after the first paint the kept rates were in use.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/xwindow.sh
begin_window_run
runs=${TRAVAMINT_BENCH_RUNS:-21}
. scripts/plainbuild.sh
build=$bench_build
configure_bench
cmake --build "$build" --target travamint_benchmarks >/dev/null

export XDG_RUNTIME_DIR=$work/xdg
mkdir -m 700 "$XDG_RUNTIME_DIR"
export LANG=en_US.UTF-8
# Every run has a home of its own, so that rates kept in the user's home play no part; the start with
# kept rates has another, where the probe keeps a currency-api file of 340 currencies as the rates
# window would.
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME
export HOME=$work/home
kept_home=$work/home-kept
mkdir "$HOME" "$kept_home"


# In-process figures.
QT_QPA_PLATFORM=offscreen "$build/bench/travamint_bench" --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true --benchmark_out="$work/bench.csv" --benchmark_out_format=csv \
    >"$work/bench.txt" 2>&1 || { cat "$work/bench.txt"; die "travamint_bench failed"; }
if grep -q 'error_occurred\|ERROR OCCURRED' "$work/bench.txt"; then
    cat "$work/bench.txt"
    die "a benchmark reported an error"
fi

# Start-up figures, on a display of their own.
start_display "$work" 1280x1024 || die "Xvfb did not start"
unset QT_QPA_PLATFORM

# One run: prints "<wall seconds> <peak RSS in KiB>". The program's probe is told when it was launched.
measure() {
    local start end
    start=$(date +%s%N)
    TRAVAMINT_PROBE_LAUNCH=$start /usr/bin/time -f '%M' -o "$work/rss" "$@" >"$work/out" 2>"$work/err" ||
        { cat "$work/err" >&2; return 1; }
    end=$(date +%s%N)
    echo "$(awk -v ns=$((end - start)) 'BEGIN {printf "%.4f", ns / 1e9}') $(tail -n1 "$work/rss")"
}
# probe_says WHAT FILE: appends the milliseconds the last probe gave on its line "WHAT <ms> ms ..." to FILE.
probe_says() {
    awk -v what="$1 " 'index($0, what) == 1 {split(substr($0, length(what) + 1), w, " "); print w[1]; found = 1}
        END {exit !found}' "$work/out" >>"$2" || die "the probe did not say \"$1\""
}
# start_program plain|kept: one start of the program, in the home without kept rates or in the one with.
start_program() {
    local home=$HOME
    [ "$1" = kept ] && home=$kept_home
    HOME=$home measure "$build/bench/travamint_startprobe" >>"$work/$1" ||
        die "the program's start-up probe failed ($1)"
    probe_says "first paint" "$work/$1.paint"
    if [ "$1" = kept ]; then probe_says "kept rates in use" "$work/inuse"; fi
}
HOME=$kept_home "$build/bench/travamint_startprobe" --keep tests/rates/data/currency-api-usd.json
size=$("$build/bench/travamint_startprobe" 2>/dev/null | tail -n1) # also warms the caches
width=${size%x*} height=${size#*x}
HOME=$kept_home "$build/bench/travamint_startprobe" >/dev/null
"$build/bench/travamint_bareprobe" "$width" "$height" 2>/dev/null
for f in plain kept plain.paint kept.paint inuse bare; do : >"$work/$f"; done
for run in $(seq "$runs"); do
    # Each start in turn first, so that neither always follows the other.
    if ((run % 2)); then
        start_program plain
        start_program kept
    else
        start_program kept
        start_program plain
    fi
    measure "$build/bench/travamint_bareprobe" "$width" "$height" >>"$work/bare" ||
        die "the bare window's probe failed"
done
app_time=$(cut -d' ' -f1 "$work/plain" | median) bare_time=$(cut -d' ' -f1 "$work/bare" | median)
app_rss=$(cut -d' ' -f2 "$work/plain" | median) bare_rss=$(cut -d' ' -f2 "$work/bare" | median)
kept_time=$(cut -d' ' -f1 "$work/kept" | median) kept_rss=$(cut -d' ' -f2 "$work/kept" | median)
plain_paint=$(median <"$work/plain.paint") kept_paint=$(median <"$work/kept.paint")
# The noise a difference of the first paint is judged by: how far apart the middle half of the
# starts without kept rates lie.
paint_spread=$(awk -v lo="$(quantile 0.25 <"$work/plain.paint")" -v hi="$(quantile 0.75 <"$work/plain.paint")" \
    'BEGIN {print hi - lo}')
inuse=$(median <"$work/inuse") inuse_max=$(sort -g "$work/inuse" | tail -n1)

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
    label["FloorOriginPickAndPaint"] = "Floor: the origin pick, bare Qt widgets"
    label["FloorDestinationPickAndPaint"] = "Floor: the destination pick, bare Qt widgets"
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
    label["ReadKept340"] = "Kept rates read: 340 currencies"
    label["ResolveBothSides"] = "Rates resolved for both sides, Germany to Turkey"
}
$1 ~ /_median"?$/ {
    name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); sub(/\/manual_time$/, "", name); sub(/^BM_/, "", name)
    unit = $5; gsub(/"/, "", unit)
    printf "| %-44s | %11.3f %-2s |\n", (name in label) ? label[name] : name, $3, unit
    median[name] = $3
}
END {
    # Both of a pair are timed in the same unit.
    if (median["FloorOriginPickAndPaint"] > 0)
        printf "| %-44s | %12.2fx |\n", "Origin pick and repaint, to its floor", \
            median["OriginPickAndPaint"] / median["FloorOriginPickAndPaint"]
    if (median["FloorDestinationPickAndPaint"] > 0)
        printf "| %-44s | %12.2fx |\n", "Destination pick and repaint, to its floor", \
            median["DestinationPickAndPaint"] / median["FloorDestinationPickAndPaint"]
}' "$work/bench.csv"
printf '| %-44s | %11.1f ms |\n' "Start-up to first paint: Travamint" "$(awk -v t="$app_time" 'BEGIN {print t * 1000}')"
printf '| %-44s | %11.1f ms |\n' "Start-up to first paint: bare ${width}x${height} window" \
    "$(awk -v t="$bare_time" 'BEGIN {print t * 1000}')"
printf '| %-44s | %12.2fx |\n' "Start-up time ratio" "$(awk -v a="$app_time" -v b="$bare_time" 'BEGIN {print a / b}')"
printf '| %-44s | %11.1f ms |\n' "First paint after launch: no kept rates" "$plain_paint"
printf '| %-44s | %11.1f ms |\n' "First paint after launch: 340 rates kept" "$kept_paint"
printf '| %-44s | %+11.1f ms |\n' "The same, kept rates less none" "$(awk -v p="$plain_paint" -v k="$kept_paint" 'BEGIN {print k - p}')"
printf '| %-44s | %11.1f ms |\n' "The same, none kept: quartiles apart" "$paint_spread"
printf '| %-44s | %11.2f ms |\n' "Kept rates in use after the first paint" "$inuse"
printf '| %-44s | %11.2f ms |\n' "The same, slowest run" "$inuse_max"
printf '| %-44s | %11.1f ms |\n' "Start-up until 340 kept rates are in use" "$(awk -v t="$kept_time" 'BEGIN {print t * 1000}')"
printf '| %-44s | %11.1f MB |\n' "Peak memory: Travamint" "$(awk -v k="$app_rss" 'BEGIN {print k / 1024}')"
printf '| %-44s | %11.1f MB |\n' "Peak memory: 340 rates kept" "$(awk -v k="$kept_rss" 'BEGIN {print k / 1024}')"
printf '| %-44s | %11.1f MB |\n' "Peak memory: bare window" "$(awk -v k="$bare_rss" 'BEGIN {print k / 1024}')"
printf '| %-44s | %12.2fx |\n' "Peak memory ratio" "$(awk -v a="$app_rss" -v b="$bare_rss" 'BEGIN {print a / b}')"
