#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# on_display.sh COMMAND [ARGS...]
# Runs COMMAND on an X display of its own (Xvfb), on Qt's xcb platform: for what only a real X server
# gives, such as the X selection that a middle click pastes.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../../scripts/xwindow.sh
. "$here/../../scripts/xwindow.sh"
require_tools Xvfb
begin_window_run
start_display "$work" 1280x1024 || die "Xvfb did not start"
export QT_QPA_PLATFORM=xcb
"$@"
