# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the checks and scripts (scripts/xwindow.sh sources it for them): one way to say how a
# check went and to end a run.
#  fail MESSAGE        a check failed; the run goes on with the next, and finish ends it with status 1.
#  die MESSAGE         a failure after which nothing more can be checked: the run ends at once, with
#                      status 1. A script that defines on_die has it run first, to keep the screen or
#                      show what the program printed.
#  pass MESSAGE        a check passed.
#  finish [MESSAGE]    the end: status 1 after any failure, else MESSAGE and status 0.
#  skip MESSAGE        the check cannot be made on this machine at all, such as one that needs root:
#                      status 77, which ctest counts as skipped for a test with SKIP_RETURN_CODE 77.
#  require_tools TOOL... dies naming the tools that are not installed. scripts/setup.sh installs every
#                      tool the checks use, so a missing one is a fault of the set-up, never a skip.

failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

die() {
    echo "FAIL: $*"
    failures=$((failures + 1))
    if declare -F on_die >/dev/null; then
        on_die
    fi
    exit 1
}

pass() { echo "ok: $*"; }

finish() {
    if [ "$failures" -gt 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    [ $# -eq 0 ] || echo "$*"
    exit 0
}

skip() {
    echo "SKIP: $*"
    exit 77
}

require_tools() {
    local tool missing=()
    for tool in "$@"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ ${#missing[@]} -eq 0 ] || die "not installed: ${missing[*]} (scripts/setup.sh installs them)"
}
