#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens Help Topics in the running program and reads the help window as a screen reader would.

installed_help.py PID WINDOW

PID is the running program (inside a11y_session.sh, which provides the display and both buses) and
WINDOW the X id of its main window. Help Topics is chosen with real keys from the Help menu. The
window must show the help file's contents and its first page, not the message that the help file
could not be opened; then it is closed with Esc. Every wait has a deadline; any miss fails the run.
"""
import os
import subprocess
import sys

# The helpers are imported from the source tree, which a run leaves as it was.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "accessibility"))
import pyatspi  # noqa: E402
from atspi_check import (DEADLINE, app_of, fail, failures, find, key, named, open_help_menu, wait_for,  # noqa: E402
                         xdotool)

HELP_TITLE = "Travamint Help"


def main():
    pid, window = int(sys.argv[1]), sys.argv[2]

    app = wait_for("the program on the accessibility bus", lambda: app_of(pid))
    if not app:
        return 1
    # "&Help Topics" is the first item of "&Help".
    if not open_help_menu(app, "Help Topics", lambda: xdotool("windowfocus", "--sync", window)):
        return 1
    key("h")

    # The viewer's window, or the box that stands in for it when the module cannot be loaded.
    viewer = wait_for("the help window", lambda: find(app, lambda n: n.name == HELP_TITLE and n.getRole() in (
        pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW)))
    if not viewer:
        return 1
    # The box names its message by its text; the viewer's own label only as "Help message".
    message = find(viewer, lambda n: n.name.startswith("The help file") or n.name == "Help message")
    if message:
        fail("the help window shows the message that the help file could not be opened (%r)" % message.name)
        return 1

    contents = wait_for("the help contents", lambda: named(viewer, "Help contents"))
    for entry in ("Travamint Help", "Choosing countries", "Printing the wallet-size chart"):
        if wait_for("the contents entry %r" % entry,
                    lambda: find(contents, lambda n: n.name == entry, skip_lists=False)):
            print("read the contents entry %r" % entry, flush=True)

    page = named(viewer, "Help page")
    page_text = lambda: page.queryText().getText(0, -1) if page else ""  # noqa: E731
    if wait_for("the first page of the help", lambda: "A conversion in four steps" in page_text()):
        print("read the help page: %r" % page_text().split("\n")[0], flush=True)

    # Esc closes the help window; the program goes on.
    found = subprocess.run(["xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid", str(pid), "--name",
                            "^%s$" % HELP_TITLE], capture_output=True, text=True, timeout=DEADLINE).stdout.split()
    if found:
        xdotool("windowfocus", "--sync", found[0])
        key("Escape")
        wait_for("the help window to close", lambda: "IsViewable" not in subprocess.run(
            ["xwininfo", "-id", found[0]], capture_output=True, text=True).stdout)
    else:
        fail("no X window titled %r" % HELP_TITLE)

    if failures:
        print("%d help check(s) failed" % len(failures))
        return 1
    print("installed help read")
    return 0


if __name__ == "__main__":
    sys.exit(main())
