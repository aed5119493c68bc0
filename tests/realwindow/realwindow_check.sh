#!/usr/bin/env bash
# realwindow_check.sh PROGRAM OUTDIR [DPI]
# Starts PROGRAM on its own Xvfb display at DPI (96 by default), waits for the window titled
# "Travamint", checks its size and place, saves a screenshot to OUTDIR/realwindow-DPI.png, fails on
# anything the program printed at start-up, then ends it through its Exit command (Alt+X).
set -uo pipefail
program=$1 outdir=$2 dpi=${3:-96}
screen_w=$((1280 * dpi / 96)) screen_h=$((1024 * dpi / 96))
# The client area is 9825 x 6585 twips (655 x 439 px at 96 DPI); the menu bar comes on top of it.
client_w=$(awk -v d="$dpi" 'BEGIN {printf "%d", 9825 * d / 1440 + 0.5}')
client_h=$(awk -v d="$dpi" 'BEGIN {printf "%d", 6585 * d / 1440 + 0.5}')
menu_min=$((15 * dpi / 96)) menu_max=$((40 * dpi / 96))

for tool in Xvfb xdotool xwininfo import; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid= app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# -displayfd lets the server pick a free display number and tell us which.
Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -dpi "$dpi" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# Qt on X takes its logical DPI from the Xft.dpi resource, which a bare Xvfb does not set.
if [ "$dpi" -ne 96 ]; then
    export QT_FONT_DPI=$dpi
fi

"$program" 2>"$work/stderr" >"$work/stdout" &
app_pid=$!

wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" --name '^Travamint$' 2>/dev/null | head -n1)
if [ -z "$wid" ]; then
    echo "FAIL: no visible window titled \"Travamint\" within 20 s"
    xdotool search --onlyvisible --pid "$app_pid" --name . getwindowname %@ 2>/dev/null | sed 's/^/  seen: /'
    cat "$work/stderr"
    exit 1
fi
sleep 1 # let it paint and print what it prints at start-up

title=$(xdotool getwindowname "$wid")
[ "$title" = "Travamint" ] || fail "title is \"$title\""

info=$(LC_ALL=C xwininfo -id "$wid")
width=$(awk '/^ *Width:/ {print $2}' <<<"$info")
height=$(awk '/^ *Height:/ {print $2}' <<<"$info")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
echo "window ${width}x${height} at ${left},${top} on ${screen_w}x${screen_h} at $dpi DPI"
# A scaled layout may round each way by a pixel.
[ $((width - client_w)) -ge -1 ] && [ $((width - client_w)) -le 1 ] || fail "width is $width px, not $client_w"
menu_bar=$((height - client_h))
if [ "$menu_bar" -lt "$menu_min" ] || [ "$menu_bar" -gt "$menu_max" ]; then
    fail "height is $height px: not $client_h px of client area plus a menu bar"
fi
# Centred at load; with no window manager the outer size is the window's own size. The place is
# rounded to whole device-independent pixels, so a scaled screen may put it one of those off.
expect_left=$(((screen_w - width) / 2)) expect_top=$(((screen_h - height) / 2))
tol=$(((dpi + 95) / 96))
if [ $((left - expect_left)) -lt -"$tol" ] || [ $((left - expect_left)) -gt "$tol" ] ||
    [ $((top - expect_top)) -lt -"$tol" ] || [ $((top - expect_top)) -gt "$tol" ]; then
    fail "window at $left,$top is not centred (expected about $expect_left,$expect_top)"
fi

mkdir -p "$outdir"
shot=$outdir/realwindow-$dpi.png
import -display "$DISPLAY" -window root "$shot" && echo "screenshot: $shot"

startup_bytes=$(wc -c <"$work/stderr")
if [ "$startup_bytes" -gt 0 ]; then
    fail "the program printed at start-up:"
    cat "$work/stderr"
fi

# Exit is on the menu bar as "E&xit".
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key --clearmodifiers alt+x
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
    fail "Alt+X (Exit) did not end the program within 5 s"
else
    wait "$app_pid"
    status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status after Exit"
fi
if [ -s "$work/stderr" ] && [ "$(wc -c <"$work/stderr")" -gt "$startup_bytes" ]; then
    fail "the program printed while closing:"
    tail -c +$((startup_bytes + 1)) "$work/stderr"
fi

[ "$failures" -eq 0 ] || { echo "$failures real-window check(s) failed"; exit 1; }
echo "real window checked"
