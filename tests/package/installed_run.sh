#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# installed_run.sh PROGRAM WORK COMMAND...
# Inside a11y_session.sh: runs COMMAND (the desktop entry's Exec line), waits for the window of
# Travamint to be mapped and painted, checks that it runs PROGRAM, opens Help Topics and reads the
# help (installed_help.py), and ends the program through Exit. Fails on anything the program printed.
# On failure the screen is saved as WORK/screen.png.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
program=$1 work=$2
shift 2
app_pid=
trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null' EXIT
give_up() {
    echo "FAIL: $*"
    screen_shot "$work/screen.png"
    [ -s "$work/stderr" ] && { echo "the program printed:"; cat "$work/stderr"; }
    exit 1
}

screen_shot "$work/empty.png"
"$@" 2>"$work/stderr" &
app_pid=$!
wid=$(find_window 20 Travamint "$app_pid") || give_up "no window titled Travamint within 20 s"
wait_for 10 shows_changed "$work" "$work/empty.png" "$wid" || give_up "the window was not painted within 10 s"
real_exe=$(readlink "/proc/$app_pid/exe")
[ "$real_exe" = "$program" ] || give_up "'$*' runs '$real_exe', not $program"
echo "ok: '$*' runs $real_exe"
/usr/bin/python3 "$here/installed_help.py" "$app_pid" "$wid" || give_up "the installed help"
choose_exit "$wid" || give_up "Alt+X (Exit) did not end the program within 5 s"
[ "$exit_status" -eq 0 ] || give_up "the program ended with status $exit_status after Exit"
[ -s "$work/stderr" ] && give_up "the program printed something"
exit 0
