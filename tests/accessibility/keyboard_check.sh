#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# keyboard_check.sh PROGRAM OUTDIR
# Uses the program with the keyboard alone, as a user without a mouse would, on the display that
# a11y_session.sh provides: picks both countries by typing their names, types a rate, calculates,
# opens the print preview, prints the chart to a PDF file named in the print dialog's file field,
# and finds the file written. Real key events only; screenshots of each step go to OUTDIR.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
program=$1 outdir=$2
require_tools xdotool xwininfo import pdftotext
mkdir -p "$outdir"
begin_window_run
on_die() {
    screen_shot "$outdir/keyboard-failed.png" && echo "screen: $outdir/keyboard-failed.png"
    [ -s "$work/stderr" ] && { echo "the program printed:"; cat "$work/stderr"; }
}
shot() { screen_shot "$outdir/keyboard-$1.png" && echo "screenshot: $outdir/keyboard-$1.png"; }
key() { xdotool key --clearmodifiers "$@"; }
typed() { printf '%s' "$1" | xdotool type --delay 20 --file -; }
# A window of the program with this exact title, within the deadline.
window() { find_window 10 "$1" "$app_pid"; }

# A home of its own: no rates kept by an earlier run come in.
mkdir -p "$work/home"
HOME=$work/home XDG_DATA_HOME= "$program" 2>"$work/stderr" &
app_pid=$!
main=$(window Travamint) || die "no window titled \"Travamint\" within 10 s"
xdotool windowfocus --sync "$main"
sleep 0.3
shot 1-start

# The table has the focus at start and the rate boxes are passed over: Tab reaches the destination
# list, then the origin list.
key Tab
typed "Albania"
key Tab
typed "United Arab Emirates"
sleep 0.5 # the list's type-ahead ends after a pause; the next key then starts afresh
shot 2-picked
# From the origin list Tab goes round to the destination rate box: a rate of our own.
key Tab
key ctrl+a
typed "150"
key alt+c
sleep 0.3
shot 3-calculated

key alt+p
preview=$(window "Print Travamint chart") || die "Alt+P opened no print preview"
sleep 0.3
shot 4-preview
# The preview opens with the focus on Print; Enter presses it. With no printer installed the print
# dialog offers "Print to File (PDF)"; Alt+F reaches its output file field.
key Return
window Print >/dev/null || die "Enter on the preview's Print opened no print dialog"
sleep 0.3
pdf=$work/chart.pdf
key alt+f
key ctrl+a
typed "$pdf"
shot 5-print-dialog
key Return

wait_for 5 test -s "$pdf" || die "no PDF written to $pdf"
wait_for 5 gone "$preview" || fail "the preview stayed open after printing"
head -c 5 "$pdf" | grep -q '%PDF-' || fail "$pdf is not a PDF"
cp "$pdf" "$outdir/keyboard-chart.pdf"
echo "PDF written: $(wc -c <"$pdf") bytes"
text=$(pdftotext "$pdf" - 2>/dev/null)
# 150 Leks to the dollar against the built-in 3.6727 Dirhams: 1 Dirham is 40.84 Leks.
for want in "UAE Dirhams → Albanian Leks" "1 USD = 150 ALL" "your rate" "1 AED = 40.84 ALL"; do
    grep -qF "$want" <<<"$text" || fail "the printed chart does not show \"$want\""
done

choose_exit "$main" || fail "Alt+X did not end the program"
if grep -v 'XDG_RUNTIME_DIR' "$work/stderr" | grep -q .; then
    cat "$work/stderr"
    fail "the program printed the above"
fi
finish "keyboard-only use checked"
