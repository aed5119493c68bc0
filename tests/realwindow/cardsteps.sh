# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-window checks of the card, after scripts/xwindow.sh: the keys a traveller
# presses to reach the print preview and the print dialog, and the screenshots. Needs app_pid (the
# program's process), work (the check's folder, its output in work/stderr), outdir and check (the
# screenshots' folder and the first part of their names).

# A check that can go no further (die) keeps the screen and shows what the program printed.
on_die() {
    screen_shot "$outdir/$check-failed.png" && echo "screen: $outdir/$check-failed.png"
    [ -s "$work/stderr" ] && { echo "the program printed:"; cat "$work/stderr"; }
}
shot() { screen_shot "$outdir/$check-$1.png" && echo "screenshot: $outdir/$check-$1.png"; }

key() { xdotool key --clearmodifiers "$@"; }
typed() { printf '%s' "$1" | xdotool type --delay 20 --file -; }
window() { find_window 10 "$1" "$app_pid"; }
# A key sent before the window manager has made a window active is lost on a loaded machine.
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# open_preview MAIN: in the main window MAIN, picks United Arab Emirates and Albania, calculates and
# opens the print preview; prints its id.
open_preview() {
    xdotool windowfocus --sync "$1"
    sleep 0.3
    # The table has the focus at start: Tab reaches the destination list, then the origin list.
    key Tab
    typed "Albania"
    key Tab
    typed "United Arab Emirates"
    sleep 0.5
    key alt+c
    sleep 0.3
    key alt+p
    window "Print Travamint chart"
}

# print_dialog: Ctrl+P in the preview; waits for the print dialog, turns it to a PDF file (the last
# destination, whatever queues there are) and puts the focus in its file field. Prints its id.
print_dialog() {
    local dialog
    key ctrl+p
    dialog=$(window Print) || return 1
    wait_for 10 active "$dialog" || return 1
    key alt+n End
    sleep 0.2
    key alt+f
    echo "$dialog"
}

# overwrite_question: the print dialog's question whether to overwrite a file, a second window titled
# "Print", is shown.
overwrite_question() {
    [ "$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Print$' 2>/dev/null | wc -l)" -ge 2 ]
}
