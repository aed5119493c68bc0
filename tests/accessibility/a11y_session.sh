#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# a11y_session.sh COMMAND [ARGS...]
# Runs COMMAND as a screen reader's desktop would have it: on its own Xvfb display, its own D-Bus
# session bus and the AT-SPI accessibility bus on it, with Qt's accessibility switched on. Every
# piece is required: a missing one fails the run rather than skipping it. Whatever way the run ends,
# none of them outlives it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"

launcher=/usr/libexec/at-spi-bus-launcher

if [ -z "${TRAVAMINT_A11Y_SESSION:-}" ]; then
    require_tools Xvfb dbus-run-session dbus-send xdotool "$launcher" /usr/bin/python3
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || die "not installed: python3-pyatspi (scripts/setup.sh installs it)"
    begin_window_run
    start_display "$work" 1280x1024 || die "Xvfb did not start"
    unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS DBUS_SESSION_BUS_ADDRESS
    export TRAVAMINT_A11Y_SESSION=1
    # dbus-daemon warns that it cannot raise its file limit when not run by a real login; harmless.
    exec 3>&1
    dbus-run-session -- "$0" "$@" 2>&1 >&3 3>&- | grep -v 'Failed to set fd limit' >&2 3>&-
    exit "${PIPESTATUS[0]}"
fi

# Inside the session bus: the accessibility bus, then the command. The bus and what it starts are
# this shell's to stop: dbus-run-session stops only its own bus. What the command leaves in the
# temporary folder goes with the run's own, even when the command is stopped before it cleans up.
begin_window_run
export TMPDIR=$work
"$launcher" --launch-immediately 2>/dev/null &
bus_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_for 10 bus_owned
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
    die "the accessibility bus did not come up"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
"$@"
