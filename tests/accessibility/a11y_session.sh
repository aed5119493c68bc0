#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# a11y_session.sh COMMAND [ARGS...]
# Runs COMMAND as a screen reader's desktop would have it: on its own Xvfb display, its own D-Bus
# session bus and the AT-SPI accessibility bus on it, with Qt's accessibility switched on. Every
# piece is required: a missing one fails the run rather than skipping it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"

launcher=/usr/libexec/at-spi-bus-launcher

if [ -z "${TRAVAMINT_A11Y_SESSION:-}" ]; then
    missing=()
    for tool in Xvfb dbus-run-session dbus-send xdotool "$launcher" /usr/bin/python3; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=("python3-pyatspi")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "FAIL: missing ${missing[*]} (scripts/setup.sh installs them)"
        exit 1
    fi
    work=$(mktemp -d)
    XVFB_PID=
    cleanup() {
        [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
        rm -rf "$work"
    }
    trap cleanup EXIT
    start_display "$work" 1280x1024 || { echo "FAIL: Xvfb did not start"; exit 1; }
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS DBUS_SESSION_BUS_ADDRESS
    export TRAVAMINT_A11Y_SESSION=1
    # dbus-daemon warns that it cannot raise its file limit when not run by a real login; harmless.
    dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
    exit $?
fi

# Inside the session bus: the accessibility bus, then the command.
"$launcher" --launch-immediately 2>/dev/null &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null' EXIT
bus_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_for 10 bus_owned
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    echo "FAIL: the accessibility bus did not come up"
    exit 1
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
"$@"
