#!/usr/bin/python3
"""Reads the running program through the AT-SPI accessibility bus, as a screen reader would.

atspi_check.py PROGRAM

Starts PROGRAM (inside a11y_session.sh, which provides the display and both buses), drives it with
real pointer moves and key presses through xdotool, and reads what a client hears: the date and
the hints in the status bar, both sides after a pick, a filled cell with its column header, a
message box and the About window. Every wait has a deadline; any miss fails the run.
"""
import datetime
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 10.0
failures = []
heard = []  # (source name, property, value read back) of every name and description change


def fail(what):
    print("FAIL: " + what, flush=True)
    failures.append(what)


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, probe, timeout=DEADLINE):
    """Polls probe() until it gives something true; returns it, or None after failing."""
    end = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < end:
        pump()
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # the tree may change under the probe
            last_error = error
        time.sleep(0.02)
    fail("%s (waited %.0f s%s)" % (what, timeout, ", last error: %s" % last_error if last_error else ""))
    return None


def wait_quietly(probe, timeout):
    """Like wait_for, but a miss is only an answer."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        try:
            if probe():
                return True
        except Exception:  # the tree may change under the probe
            pass
        time.sleep(0.02)
    return False


def on_event(event):
    try:
        # Qt sends the object, not the new text, with the change: read the text back from it.
        prop = event.type.split(":")[-1]
        source = event.source
        value = source.description if prop == "accessible-description" else source.name
        heard.append((source.name, prop, value))
    except Exception:
        pass


def find(root, predicate, skip_lists=True):
    """The first descendant (breadth first) for which predicate holds."""
    queue = [root]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        try:
            if node is not root and predicate(node):
                return node
            role = node.getRole()
            if skip_lists and role == pyatspi.ROLE_LIST:
                continue
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return None


def named(root, name, role=None):
    return find(root, lambda n: n.name == name and (role is None or n.getRole() == role))


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(*keys):
    xdotool("key", "--clearmodifiers", *keys)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "20", "--file", "-"], input=text.encode(), check=True)


def centre(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x + w // 2, y + h // 2


def click(node):
    x, y = centre(node)
    xdotool("mousemove", "--sync", str(x), str(y), "click", "1")


def description_is(node, text):
    return lambda: node.description == text


def expect_equal(what, got, want):
    if got != want:
        fail("%s: read %r, expected %r" % (what, got, want))
    else:
        print("read %s: %r" % (what, got), flush=True)


def heard_change(node_name, prop, value):
    return lambda: (node_name, prop, value) in heard


main_window = []  # the X window id, for giving it the keyboard back after a box closes


def focus_main():
    xdotool("windowfocus", "--sync", main_window[0])


def main():
    program = sys.argv[1]
    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-description", "object:property-change:accessible-name")
    app_process = subprocess.Popen([program], stderr=subprocess.PIPE, text=True)
    try:
        run_checks(app_process)
    finally:
        if app_process.poll() is None:
            app_process.terminate()
        try:
            _, errors = app_process.communicate(timeout=5)
        except subprocess.TimeoutExpired:
            app_process.kill()
            _, errors = app_process.communicate()
        noise = [l for l in errors.splitlines() if l.strip() and "XDG_RUNTIME_DIR" not in l]
        if noise:
            fail("the program printed:\n  " + "\n  ".join(noise))
    if failures:
        print("heard: %r" % heard[:40])
        print("%d accessibility check(s) failed" % len(failures))
        return 1
    print("accessibility bus checked")
    return 0


def run_checks(app_process):
    def the_app():
        for a in pyatspi.Registry.getDesktop(0):
            if a is not None and a.get_process_id() == app_process.pid and a.childCount > 0:
                return a
        return None

    app = wait_for("the program on the accessibility bus", the_app)
    if not app:
        return
    frame = wait_for("the main window", lambda: named(app, "Travamint", pyatspi.ROLE_FRAME))
    if not frame:
        return
    wid = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(app_process.pid),
                          "--name", "^Travamint$"], capture_output=True, text=True, timeout=DEADLINE).stdout.split()
    main_window.append(wid[0])
    focus_main()

    # The date panel: its role as the name, today's date as the description (en_US: M/d/yy).
    date = named(frame, "Today's date")
    today = datetime.date.today()
    expect_equal("the date panel", date.description if date else None,
                 "%d/%d/%02d" % (today.month, today.day, today.year % 100))

    # A real pointer move over the origin list writes its hint, and a client watching hears it.
    hint = named(frame, "Hint")
    list1 = named(frame, "Country to convert from", pyatspi.ROLE_LIST)
    list2 = named(frame, "Country to convert to", pyatspi.ROLE_LIST)
    x, y = centre(list1)
    xdotool("mousemove", "--sync", str(x), str(y))
    xdotool("mousemove", "--sync", str(x + 3), str(y + 3))
    origin_hint = "Choose origin country from this list"
    if wait_for("the hint over the origin list", description_is(hint, origin_hint)):
        print("read the hint panel: %r" % hint.description, flush=True)
    wait_for("a description-change event with the hint", heard_change("Hint", "accessible-description", origin_hint))

    # A destination with no origin: Calculate answers with a message, read from its box.
    click(list2)
    type_text("Albania")
    code_to = named(frame, "Destination currency code")
    wait_for("the destination code after picking Albania", description_is(code_to, "ALL"))
    key("alt+c")
    no_origin = "You haven't picked an Origin Country yet! Please choose the country to convert from first."
    box = wait_for("the message box", lambda: find(app, lambda n: n.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                                                    and n.name == "TravamintDemo"))
    if box:
        text = find(box, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == no_origin)
        expect_equal("the message box's text", text.name if text else None, no_origin)
        key("Return")
        wait_for("the message box to close", lambda: find(app, lambda n: n.name == "TravamintDemo") is None)
        focus_main()

    # An origin pick: the code, unit line and name reach the client, each with its change event.
    click(list1)
    type_text("United Arab Emirates")
    expected = {"Origin currency code": "AED", "Origin currency units": "1 Dirham = 100 Fils",
                "Origin currency name": "UAE Dirhams"}
    for name, text in expected.items():
        node = named(frame, name)
        if node and wait_for("%s after the pick" % name, description_is(node, text)):
            print("read %s: %r" % (name, node.description), flush=True)
        wait_for("a description-change event for %s" % name, heard_change(name, "accessible-description", text))

    # Calculate, then a filled cell as a screen reader speaks it: column header, then the cell.
    key("alt+c")
    table_node = named(frame, "Conversion table", pyatspi.ROLE_TABLE)
    table = table_node.queryTable()
    if wait_for("the first equivalent", lambda: table.getAccessibleAt(1, 1).name == "38.94"):
        header = table.getColumnHeader(1)
        spoken = "%s, %s" % (header.name if header else None, table.getAccessibleAt(1, 1).name)
        expect_equal("a filled cell with its column header", spoken, "Albania, 38.94")
        expect_equal("the origin column's header", table.getColumnHeader(0).name, "United Arab Emirates")

    # The About window, opened from the menu with real keys: its version and description by name.
    # "a" picks About only once the Help menu is open: wait for its item to show. On a loaded machine
    # an Alt+H now and then opens nothing; a user would press it again, and so does this.
    def about_item_showing():
        return find(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "About Travamint"
                    and n.getState().contains(pyatspi.STATE_SHOWING))
    for attempt in range(3):
        focus_main()
        key("alt+h")
        if wait_quietly(about_item_showing, 4.0):
            break
        print("Alt+H opened no menu; pressing it again", flush=True)
        key("Escape")
    else:
        fail("the Help menu open (three times Alt+H)")
    key("a")
    about = wait_for("the About window", lambda: named(app, "About Travamint", pyatspi.ROLE_DIALOG))
    if about:
        description = ("Convert the currencies of over 260 countries. Print a wallet size currency chart to carry "
                       "with you on your travels.")
        version = wait_for("the version in the About window", lambda: named(about, "Version 1.0.0"))
        expect_equal("the About window's version", version.name if version else None, "Version 1.0.0")
        text = named(about, description)
        expect_equal("the About window's description", text.name if text else None, description)
        key("Escape")
        wait_for("the About window to close", lambda: named(app, "About Travamint", pyatspi.ROLE_DIALOG) is None)
        focus_main()

    key("alt+x")
    try:
        app_process.wait(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        fail("Alt+X (Exit) did not end the program")


if __name__ == "__main__":
    sys.exit(main())
