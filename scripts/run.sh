#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Travamint from the plain build, building first what has changed; on a fresh Debian 12
# machine it first installs what is missing. Without a display it stops at once, saying so.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "travamint: no display to show the window on; start it from a desktop session, or under a virtual one with: xvfb-run -a scripts/run.sh" >&2
    exit 1
fi
scripts/setup.sh
. scripts/plainbuild.sh
quiet_runtime_dir
configure_plain
cmake --build "$plain_build" --target travamint
exec "$plain_build/bin/travamint"
