#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# picture_check.sh PROGRAM CHARTTOOL OUTDIR saved|unwritable
# Saves the card as a phone picture with the keyboard alone, as a user would: the program in a real
# window under openbox on an Xvfb display of its own, with a home folder of its own that holds only
# a Pictures folder. Picks United Arab Emirates and Albania, calculates, opens the print preview, Tabs
# past Print and Page setup to "Save as picture…" and presses Enter.
#  saved:      accepts the file the dialog suggests ("Travamint AED-ALL <today>.png"), finds it in
#              Pictures, 1080 px wide and the very picture CHARTTOOL makes of the pair
#              (travamint_chartpdf --picture), and nothing else written under the home folder;
#  unwritable: the same where Pictures is a link into /proc, which no one can write: finds the
#              message box saying so, and no file written there nor anywhere under the home folder.
# Screenshots of each step go to OUTDIR. Fails on anything the program printed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
# shellcheck source=cardsteps.sh
. "$here/cardsteps.sh"
program=$1 charttool=$2 outdir=$3 mode=$4
check=picture-$mode

require_tools Xvfb xdotool xwininfo xprop import compare identify openbox
begin_window_run
mkdir -p "$outdir"
saved_picture() { find "$home/Pictures" -name '*.png' -size +1k | grep .; }

start_display "$work" 1280x1024 || die "Xvfb did not start"
start_window_manager "$work" || die "openbox did not start"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME \
    XDG_STATE_HOME
home=$work/home
mkdir -p "$home"
if [ "$mode" = saved ]; then
    mkdir "$home/Pictures"
else
    # A Pictures folder no one can write, not even root: a link into /proc.
    unwritable=/proc/sys/dev
    before=$(ls -A "$unwritable")
    ln -s "$unwritable" "$home/Pictures"
fi
# Everything a desktop would find there already: nothing but the Pictures folder.
listing() { (cd "$home" && find . -mindepth 1 | sort); }

# The day the program names the picture by, however close to midnight the check runs.
first_day=$(date +%F)
HOME=$home "$program" 2>"$work/stderr" >"$work/stdout" &
app_pid=$!
main=$(window Travamint) || die "no window titled \"Travamint\" within 10 s"
preview=$(open_preview "$main") || die "Alt+P opened no print preview"
sleep 0.5
shot 1-preview

# The preview opens on Print: Tab, Tab reaches the picture's button, Enter presses it.
key Tab Tab Return
dialog=$(window "Save the card as a picture") || die "Tab, Tab and Enter in the preview opened no file dialog"
wait_for 10 active "$dialog" || die "the file dialog never became the active window"
sleep 0.5
shot 2-dialog

if [ "$mode" = saved ]; then
    key Return
    wait_for 10 saved_picture >/dev/null || die "no picture saved in $home/Pictures"
    picture=$(saved_picture)
    name=$(basename "$picture")
    day=${name#Travamint AED-ALL }
    day=${day%.png}
    [ "$name" = "Travamint AED-ALL $day.png" ] && { [ "$day" = "$first_day" ] || [ "$day" = "$(date +%F)" ]; } ||
        fail "the picture was saved as \"$name\", not under the pair's and the day's name"
    sleep 0.5
    shot 3-saved
    size=$(identify -format '%wx%h' "$picture")
    echo "saved: ${picture#"$home"/} ($size, $(wc -c <"$picture") bytes)"
    [ "${size%x*}" = 1080 ] || fail "the picture is $size, not 1080 px wide"
    # The very picture the program's code makes of the pair, of the day in its name, without a window.
    QT_QPA_PLATFORM=offscreen "$charttool" --picture --date "$day" "United Arab Emirates" Albania \
        "$work/expected.png" || die "$charttool made no picture"
    differing=$(compare -metric AE "$picture" "$work/expected.png" null: 2>&1)
    [ "$differing" = 0 ] || fail "$differing pixels differ from the picture of the pair made without a window"
    expected=$(printf './Pictures\n./Pictures/%s' "$(basename "$picture")")
else
    key Return
    box=$(window TravamintDemo) || die "saving to $unwritable showed no message box"
    sleep 0.3
    shot 3-message
    key Return
    wait_for 5 gone "$box" || die "Enter did not close the message"
    [ "$(ls -A "$unwritable")" = "$before" ] || fail "something was written to $unwritable"
    echo "saving to $unwritable: a message box, and no file"
    expected=./Pictures
fi

# Back in the preview, Esc closes it; Alt+X ends the program.
key Escape
wait_for 5 gone "$preview" || die "Esc did not close the preview"
choose_exit "$main" || die "Alt+X did not end the program"
[ "$(listing)" = "$expected" ] || fail "the home folder holds:
$(listing)
where only this was expected:
$expected"
echo "the home folder holds only: $(listing | tr '\n' ' ')"
if grep -q . "$work/stderr"; then
    cat "$work/stderr"
    fail "the program printed the above"
fi
finish "picture checked ($mode)"
