#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# realwindow_check.sh PROGRAM OUTDIR [DPI] [openbox]
# Starts PROGRAM as a user would, on its own Xvfb display at DPI (96 by default), under the window
# manager openbox when asked. Waits for the window titled "Travamint" to be mapped and painted, checks
# its size and that it stands centred by its outer size (title bar and borders included), opens About
# from the Help menu and checks its place the same way, and under the window manager opens the credits
# through the About window's gesture and checks theirs. Fails on anything the program printed, then
# ends it through its Exit command (Alt+X). On the way it types a few searches into a country list and
# checks that the screen shows the list as a fresh paint does. The screen is saved, to OUTDIR, only
# when a window fails to show or the list shows what it should not.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
program=$1 outdir=$2 dpi=${3:-96} wm=${4:-}
name=${dpi}dpi${wm:+-$wm}
screen_w=$((1280 * dpi / 96)) screen_h=$((1024 * dpi / 96))
twips_per_px=$((1440 / dpi))
# The client area is 9825 x 6585 twips (655 x 439 px at 96 DPI); the menu bar comes on top of it.
client_w=$(awk -v d="$dpi" 'BEGIN {printf "%d", 9825 * d / 1440 + 0.5}')
client_h=$(awk -v d="$dpi" 'BEGIN {printf "%d", 6585 * d / 1440 + 0.5}')
menu_min=$((15 * dpi / 96)) menu_max=$((40 * dpi / 96))

require_tools Xvfb xdotool xwininfo xprop import compare convert ${wm:+openbox}
begin_window_run
# The screen kept for whoever looks into a check that could go no further.
on_die() {
    mkdir -p "$outdir" && screen_shot "$outdir/realwindow-$name.png" && echo "screen: $outdir/realwindow-$name.png"
    [ -s "$work/stderr" ] && { echo "the program printed:"; cat "$work/stderr"; }
}

start_display "$work" "${screen_w}x${screen_h}" "$dpi" || die "Xvfb did not start"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
# Qt on X takes its logical DPI from the Xft.dpi resource, which a bare Xvfb does not set.
[ "$dpi" -ne 96 ] && export QT_FONT_DPI=$dpi
if [ -n "$wm" ]; then
    start_window_manager "$work" || die "openbox did not start"
fi
screen_shot "$work/empty.png"

# The origin, in pixels, of a window centred on a SCREEN-pixel side by an OUTER-pixel one. "half": each
# half taken exactly, nothing rounded (the main window). "twips": the difference in twips rounded to
# a whole number, ties to even, then halved in whole numbers toward zero (About and credits).
expected_origin() {
    awk -v s="$1" -v o="$2" -v rule="$3" -v tw="$twips_per_px" 'BEGIN {
        if (rule == "half") { printf "%.1f", (s - o) / 2; exit }
        d = (s - o) * tw; r = int(d); if (d < 0 && r != d) r--   # floor
        if (d - r > 0.5 || (d - r == 0.5 && r % 2 != 0)) r++
        h = r / 2; h = (h < 0) ? -int(-h) : int(h)
        printf "%.2f", h / tw }'
}
# Qt places windows in device-independent pixels, one and a half device pixels each at 144 DPI, so
# a pixel of slack there becomes two.
slack=$(((dpi + 95) / 96))
within_slack() { awk -v a="$1" -v b="$2" -v s="$slack" 'BEGIN {d = a - b; exit !(d >= -s && d <= s)}'; }

# is_centred WID RULE: the window's outer frame stands centred on the screen; under the window
# manager once the window is framed. Sets "place" for the report.
is_centred() {
    local x y w h ex ey
    if [ -n "$wm" ] && ! frame_extents "$1" >/dev/null; then
        place="not framed yet"
        return 1
    fi
    read -r x y w h < <(outer_geometry "$1")
    ex=$(expected_origin "$screen_w" "$w" "$2") ey=$(expected_origin "$screen_h" "$h" "$2")
    place="outer ${w}x${h} at $x,$y (frame $(frame_extents "$1" || echo none)); centred: $ex,$ey"
    within_slack "$x" "$ex" && within_slack "$y" "$ey"
}

# check_window TITLE RULE BEFORE.png: waits for the program's window TITLE to be mapped, painted over
# what BEFORE.png shows and centred; sets "found" to its id.
check_window() {
    found=$(find_window 20 "$1" "$app_pid") || die "no visible window titled \"$1\" within 20 s"
    wait_for 10 shows_changed "$work" "$3" "$found" || die "the \"$1\" window was not painted within 10 s"
    # The window manager frames the window after mapping it; the program then centres it again.
    if wait_for 5 is_centred "$found" "$2"; then
        echo "$1: $place"
    else
        fail "\"$1\" is not centred by its outer size: $place"
    fi
}


# A home of its own: no rates kept by an earlier run come in.
mkdir -p "$work/home"
HOME=$work/home XDG_DATA_HOME= "$program" 2>"$work/stderr" >"$work/stdout" &
app_pid=$!

check_window Travamint half "$work/empty.png"
wid=$found
read -r _ _ width height < <(client_geometry "$wid")
echo "window ${width}x${height} on ${screen_w}x${screen_h} at $dpi DPI${wm:+ under $wm}"
# A scaled layout may round each way by a pixel.
[ $((width - client_w)) -ge -1 ] && [ $((width - client_w)) -le 1 ] || fail "width is $width px, not $client_w"
menu_bar=$((height - client_h))
if [ "$menu_bar" -lt "$menu_min" ] || [ "$menu_bar" -gt "$menu_max" ]; then
    fail "height is $height px: not $client_h px of client area plus a menu bar"
fi
startup_bytes=$(wc -c <"$work/stderr")
if [ "$startup_bytes" -gt 0 ]; then
    fail "the program printed at start-up:"
    cat "$work/stderr"
fi

# Type-ahead in the destination list, a few letters at a time with a pause between, as a user looks
# for a country, then the wheel over it: each scrolls the list. What the screen then shows of the
# list must be what the list draws afresh, which it does when it takes the focus again. A scroll that
# moved the focus frame's edge with the items leaves a line of it across them.
px() { awk -v t="$1" -v d="$dpi" 'BEGIN {printf "%d", t * d / 1440 + 0.5}'; }
read -r cx cy _ _ < <(client_geometry "$wid")
list_x=$((cx + $(px 120))) list_y=$((cy + menu_bar + $(px 3270)))
# Inside the list's own frame, left of its scroll bar.
list2="$(($(px 3195) * 6 / 10))x$(($(px 2580) - 4))+$((list_x + 2))+$((list_y + 2))"
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key Tab # from the table to List2
screen_shot "$work/list-before.png"
for letters in Sw T Ta Taj Tu Turkey; do
    printf '%s' "$letters" | xdotool type --delay 50 --file -
    sleep 0.8 # past the list's type-ahead interval, so the next letters start a new search
done
xdotool mousemove --sync $((list_x + $(px 1500))) $((list_y + $(px 1290))) click 4 click 4
sleep 0.5
screen_shot "$work/list-shown.png"
xdotool key Tab shift+Tab # to List1 and back
sleep 0.5
screen_shot "$work/list-fresh.png"
for shot in before shown fresh; do
    convert "$work/list-$shot.png" -crop "$list2" +repage "$work/list2-$shot.png"
done
scrolled=$(compare -metric AE "$work/list2-before.png" "$work/list2-shown.png" null: 2>&1 | awk '{printf "%d", $1}')
stale=$(compare -metric AE "$work/list2-shown.png" "$work/list2-fresh.png" null: 2>&1 | awk '{printf "%d", $1}')
if [ "${scrolled:-0}" -eq 0 ]; then
    fail "typing into List2 did not scroll it"
elif [ "${stale:-1}" -ne 0 ]; then
    mkdir -p "$outdir" && cp "$work/list-shown.png" "$outdir/realwindow-$name-list.png"
    fail "after type-ahead and the wheel, List2 shows $stale px that it does not draw: $outdir/realwindow-$name-list.png"
else
    echo "type-ahead and the wheel in List2 left no trace"
fi

# About is "&About Travamint" under "&Help".
screen_shot "$work/before.png"
xdotool windowfocus --sync "$wid" 2>/dev/null
xdotool key --clearmodifiers alt+h a
check_window "About Travamint" twips "$work/before.png"
about=$found

if [ -n "$wm" ]; then
    # The gesture: the pointer touches the icon box's inner top-left corner (the box stands at 240,240
    # twips, its inner area a frame line further in), then the code is typed.
    screen_shot "$work/before.png"
    read -r ax ay _ _ < <(client_geometry "$about")
    icon=$(((240 + twips_per_px / 2) / twips_per_px))
    for d in $(seq $((icon - 2)) $((icon + 8))); do
        xdotool mousemove --sync $((ax + d)) $((ay + d))
    done
    xdotool key z o q
    check_window Credits twips "$work/before.png"
    credits=$found
    # Only the close box closes the credits; openbox's Alt+F4 asks the same as the close box.
    xdotool key --clearmodifiers alt+F4
    wait_for 5 gone "$credits" || fail "the credits window did not close on Alt+F4"
fi

xdotool key --clearmodifiers Escape
wait_for 5 gone "$about" || fail "the About window did not close on Esc"

if choose_exit "$wid"; then
    [ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status after Exit"
else
    fail "Alt+X (Exit) did not end the program within 5 s"
fi
if [ "$(wc -c <"$work/stderr")" -gt "$startup_bytes" ]; then
    fail "the program printed after start-up:"
    tail -c +$((startup_bytes + 1)) "$work/stderr"
fi

finish "real window checked"
