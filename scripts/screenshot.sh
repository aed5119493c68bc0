#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/screenshot.sh [FILE]
# Shows Travamint where no display is: builds it as scripts/run.sh does, starts it on a virtual X
# display of its own (1280 x 1024), waits until its window is painted, saves the window as a PNG to
# FILE (travamint.png by default), and ends the program through its Exit command.
set -euo pipefail
file=$(realpath -m "${1:-travamint.png}")
cd "$(dirname "$0")/.."
. scripts/xwindow.sh
begin_window_run
scripts/setup.sh
. scripts/plainbuild.sh
configure_plain
cmake --build "$plain_build" --target travamint >/dev/null

export XDG_RUNTIME_DIR=$work
start_display "$work" 1280x1024 || die "Xvfb did not start"
screen_shot "$work/empty.png"
"$plain_build/bin/travamint" &
app_pid=$!
wid=$(find_window 30 Travamint "$app_pid") || die "no Travamint window within 30 s"
wait_for 10 shows_changed "$work" "$work/empty.png" "$wid" || die "the window was not painted within 10 s"
read -r x y w h < <(client_geometry "$wid")
import -window root -crop "${w}x${h}+${x}+${y}" +repage "$file"
echo "$file"
choose_exit "$wid" || fail "the program did not end through Exit"
finish
