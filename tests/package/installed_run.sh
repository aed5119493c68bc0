#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# installed_run.sh PROGRAM OUTDIR COMMAND...
# Inside a11y_session.sh: runs COMMAND (the desktop entry's Exec line), waits for the window of
# Travamint to be mapped and painted, checks that it runs PROGRAM, opens Help Topics and reads the
# help (installed_help.py), and ends the program through Exit. Fails on anything the program printed.
# On failure the screen is saved as OUTDIR/screen.png.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
program=$1 outdir=$2
shift 2
require_tools import xdotool xwininfo compare convert /usr/bin/python3
begin_window_run
on_die() {
    screen_shot "$outdir/screen.png"
    [ -s "$work/stderr" ] && { echo "the program printed:"; cat "$work/stderr"; }
}

screen_shot "$work/empty.png"
"$@" 2>"$work/stderr" &
app_pid=$!
wid=$(find_window 20 Travamint "$app_pid") || die "no window titled Travamint within 20 s"
wait_for 10 shows_changed "$work" "$work/empty.png" "$wid" || die "the window was not painted within 10 s"
real_exe=$(readlink "/proc/$app_pid/exe")
if [ "$real_exe" = "$program" ]; then
    pass "'$*' runs $real_exe"
else
    fail "'$*' runs '$real_exe', not $program"
fi
/usr/bin/python3 "$here/installed_help.py" "$app_pid" "$wid" || fail "the installed help"
choose_exit "$wid" || die "Alt+X (Exit) did not end the program within 5 s"
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status after Exit"
if [ -s "$work/stderr" ]; then
    cat "$work/stderr"
    fail "the program printed the above"
fi
finish
