#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# kept_check.sh PROGRAM RATESFILE OUTDIR keep|unkeep|forget
# Rates kept for the next start, as a traveller meets them: the program in a real window under
# openbox on an Xvfb display of its own, with a home folder of its own and no server anywhere. Alt+R,
# "From a file…" (Alt+I) with RATESFILE, an ECB file of 18 Dec 2026, and Esc; then, for
#  keep:    nothing more;
#  unkeep:  Alt+R and "Keep these rates for the next start" (Alt+K) turned off;
#  forget:  Alt+R and "Forget these rates" (Alt+G).
# Exit, and start again. There Germany to Japan is printed to a PDF file: its four rate lines are
# marked "ECB, 18 Dec 2026" and give the file's rates (keep), or are marked as built-in rates
# (unkeep, forget), and the kept file in the data folder stays (keep) or is gone. Screenshots go to
# OUTDIR. Fails on anything the program printed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
# shellcheck source=cardsteps.sh
. "$here/cardsteps.sh"
program=$1 ratesfile=$2 outdir=$3 mode=$4
check=kept-$mode

require_tools Xvfb xdotool xwininfo xprop import openbox pdftotext
begin_window_run
home=$work/home
kept=$home/.local/share/Travamint/kept-rates.json
mkdir -p "$outdir" "$home"
start_display "$work" 1280x1024 || die "Xvfb did not start"
start_window_manager "$work" || die "openbox did not start"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_STATE_HOME
export HOME=$home TMPDIR=$work
# Qt's page setup dialog says this of a PDF printer, and works all the same.
unexpected_output() { grep -v -x 'QPageSetupDialog: Cannot be used on non-native printers' "$@"; }

# start_copy N: starts the program, its output in work/stderr-N; sets app_pid and main.
start_copy() {
    "$program" 2>"$work/stderr-$1" >/dev/null &
    app_pid=$!
    main=$(window Travamint) || die "start $1 showed no window titled \"Travamint\" within 10 s"
    wait_for 10 active "$main" || die "start $1: the main window never became active"
}
# rates_window: Alt+R in the main window; prints the rates window's id once it is active.
rates_window() {
    local rates
    xdotool windowfocus --sync "$main"
    sleep 0.3
    key alt+r
    rates=$(window "Today's Rates") || return 1
    wait_for 10 active "$rates" || return 1
    echo "$rates"
}
# close_rates WID: Esc, which closes the rates window (Enter would fetch).
close_rates() {
    key Escape
    wait_for 5 gone "$1" || die "Esc did not close the rates window"
}

start_copy 1
rates=$(rates_window) || die "Alt+R opened no rates window"
key alt+i
files=$(window "Bring in rates from a file") || die "Alt+I opened no file dialog"
wait_for 10 active "$files" || die "the file dialog never became the active window"
key ctrl+a
typed "$ratesfile"
sleep 0.3
key Return
wait_for 5 gone "$files" || die "Enter did not close the file dialog"
wait_for 5 test -s "$kept" || die "bringing in $ratesfile kept nothing in $kept"
sleep 0.3
shot 1-brought-in
close_rates "$rates"
if [ "$mode" != keep ]; then
    rates=$(rates_window) || die "Alt+R opened no rates window the second time"
    if [ "$mode" = unkeep ]; then key alt+k; else key alt+g; fi
    wait_for 5 eval '[ ! -e "$kept" ]' || fail "the kept file stayed ($mode)"
    sleep 0.3
    shot "2-$mode"
    close_rates "$rates"
fi
choose_exit "$main" || die "Alt+X did not end the first run"

start_copy 2
sleep 1
shot 3-next-start
# The table has the focus at start: Tab reaches the destination list, then the origin list.
key Tab
typed "Japan"
key Tab
typed "Germany"
sleep 0.5
key alt+c
sleep 0.3
key alt+p
preview=$(window "Print Travamint chart") || die "Alt+P opened no print preview"
sleep 0.5
print_dialog >/dev/null || die "Ctrl+P opened no print dialog"
key ctrl+a
typed "$work/card.pdf"
sleep 0.3
# Enter would take the field's completion; Alt+P is the dialog's Print button.
key alt+p
wait_for 10 gone "$preview" || die "the preview stayed after Print"
choose_exit "$main" || die "Alt+X did not end the second run"

pdftotext -layout "$work/card.pdf" "$work/card.txt" || die "pdftotext cannot read the card"
marked() { grep -o -F "$1" "$work/card.txt" | wc -l; }
echo "the card's rate lines:"
grep -F ' USD = ' "$work/card.txt" | sed 's/^ */    /'
if [ "$mode" = keep ]; then
    # The file's 1.1650 dollars and 182.50 yen to the euro: 0.85836910 euros and 156.65236 yen.
    [ "$(marked 'ECB, 18 Dec 2026')" = 4 ] && [ "$(marked 'built-in rate')" = 0 ] ||
        fail "the card's rate lines are not all marked with the kept rates' source and day"
    grep -q -F '0.8583691 EUR' "$work/card.txt" && grep -q -F '156.65236 JPY' "$work/card.txt" ||
        fail "the card does not give the kept rates"
    [ -s "$kept" ] || fail "the kept file went"
else
    [ "$(marked 'built-in rate (mid-2001)')" = 4 ] && [ "$(marked 'ECB')" = 0 ] ||
        fail "the card's rate lines are not all marked as built-in rates"
    [ ! -e "$kept" ] || fail "the second run kept rates again"
fi
cat "$work"/stderr-* >"$work/stderr"
if unexpected_output -q "$work/stderr"; then
    unexpected_output "$work/stderr"
    fail "the program printed the above"
fi
finish "kept rates checked ($mode)"
