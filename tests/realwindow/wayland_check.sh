#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wayland_check.sh PROGRAM OUTDIR
# Starts PROGRAM under the Wayland compositor weston, as a user of a Wayland desktop would, and checks
# that the status bar's Num Lock panel follows the key. Weston's headless backend has no keyboard, so
# weston runs as a window on its own Xvfb display (its x11 backend) and the keys are typed into that
# window; weston hands them to the program, the lock state in their modifiers. Kiosk mode fills
# weston's screen with the program's window, which puts the panel at the screen's bottom-left corner.
# The screen is saved, to OUTDIR, when the check fails.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
program=$1 outdir=$2

require_tools Xvfb weston xdotool xwininfo import convert
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null ||
    die "Qt's Wayland platform is not installed (scripts/setup.sh installs qt6-wayland)"

begin_window_run
on_die() {
    mkdir -p "$outdir" && screen_shot "$outdir/wayland.png" && echo "screen: $outdir/wayland.png"
    for log in weston stderr; do
        [ -s "$work/$log" ] && { echo "$log:"; cat "$work/$log"; }
    done
}

start_display "$work" 1024x768 96 || die "Xvfb did not start"
# Weston's socket in a folder of this run's own, so that runs side by side do not meet.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
width=800 height=600
weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --socket=travamint --idle-time=0 \
    --width=$width --height=$height >"$work/weston" 2>&1 &
wait_for 10 test -S "$XDG_RUNTIME_DIR/travamint" || die "weston did not start"
# Its window has a class, but no name xdotool reads.
compositor=$(timeout 10 xdotool search --sync --onlyvisible --class "^Weston Compositor\$" 2>/dev/null | head -n1 | grep .) ||
    die "weston shows no window"
# The X focus goes to weston's window before the program's surface is there. Moved while the surface
# holds weston's keyboard, it now and then leaves it without one (a leave and no enter), and no key
# reaches the program.
xdotool windowfocus --sync "$compositor" 2>/dev/null

# Under AddressSanitizer the leak check stays off for this one run: what it finds under Wayland is held
# by libwayland-client and by Qt's Wayland plugin, which is unloaded at exit so that its frames no
# longer name it. The same program runs with leak checks in every other test.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
# A home of its own: no rates kept by an earlier run come in.
mkdir -p "$work/home"
HOME=$work/home XDG_DATA_HOME= QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=travamint "$program" 2>"$work/stderr" >/dev/null &
app_pid=$!

# The panel: 1440 twips wide, in the 375-twip status bar along the bottom, inside its sunken frame.
panel="92x21+4+$((height - 25 + 2))"
# The darkest pixel of "NUM": black while the lock is on, the dimmed grey (128 of 255) while it is off.
panel_shows() {
    local darkest
    import -window root -crop "$panel" +repage "$work/panel.png" 2>/dev/null || return 1
    darkest=$(convert "$work/panel.png" -format '%[fx:int(255 * minima.intensity)]' info:) || return 1
    case $1 in
    on) [ "$darkest" -lt 60 ] ;;
    off) [ "$darkest" -ge 100 ] && [ "$darkest" -le 160 ] ;;
    esac
}
wait_for 20 panel_shows off || die "no dimmed Num Lock panel within 20 s"
echo "before any key: dimmed"

# The keys go to weston's window as the keyboard's own, so that the X server's lock, which weston
# follows, turns with them. Keypad keys are left out: xdotool turns Num Lock on to type them.
shown=off
for step in a:off Num_Lock:on b:on Num_Lock:off c:off; do
    key=${step%:*} want=${step#*:}
    xdotool key "$key"
    # A panel that is to stay as it was is looked at once the key has had time to arrive.
    [ "$want" = "$shown" ] && sleep 0.5
    shown=$want
    if wait_for 5 panel_shows "$want"; then
        echo "after $key: $want"
    else
        fail "after $key the panel does not show Num Lock $want"
    fi
done

if choose_exit "$compositor"; then
    [ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status after Exit"
else
    fail "Alt+X (Exit) did not end the program within 5 s"
fi
if [ -s "$work/stderr" ]; then
    fail "the program printed:"
    cat "$work/stderr"
fi
[ "$failures" -eq 0 ] || on_die
finish "Num Lock followed under Wayland"
