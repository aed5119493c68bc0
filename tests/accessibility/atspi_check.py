#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program through the AT-SPI accessibility bus, as a screen reader would.

atspi_check.py PROGRAM VERSION

Starts PROGRAM (inside a11y_session.sh, which provides the display and both buses), drives it with
real pointer moves and key presses through xdotool, and reads what a client hears: the date and
the hints in the status bar, both sides after a pick, a filled cell with its column header, a
message box, a price typed into Convert, every text boundary of the rate boxes, of Convert's result and
of the help window's boxes, where the print preview saved the card's picture, the About window, and
the age of rates brought in from a file. Every wait has a deadline; any miss fails the
run. The program gets a home folder of its own, where the picture goes.
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

DEADLINE = 10.0
failures = []
heard = []  # (source name, property, value read back) of every name and description change
notified = []  # (words, role of the parent) of every notification that showed
focused = []  # names of the list items that took the focus, in order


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


def on_showing(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            notified.append((event.source.name, event.source.parent.getRole()))
    except Exception:
        pass


def on_focused(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_LIST_ITEM:
            focused.append(event.source.name)
    except Exception:
        pass


def item_focused(name):
    """The last list item to take the focus is this one."""
    return lambda: focused and focused[-1] == name


def pick_told(what, act, list_node, name):
    """Does act() and waits for the focus event of the item picked, which a screen reader speaks."""
    del focused[:]
    act()
    if wait_for("%s: the focus event for %s" % (what, name), item_focused(name)):
        item = find(list_node, lambda n: n.name == name, skip_lists=False)
        state = item.getState() if item else None
        expect_equal("%s: %s focused and selected" % (what, name),
                     bool(state and state.contains(pyatspi.STATE_FOCUSED) and state.contains(pyatspi.STATE_SELECTED)),
                     True)


def click_item(list_node, name):
    return lambda: click(find(list_node, lambda n: n.name == name, skip_lists=False))


def notification_heard(words, where=pyatspi.ROLE_STATUS_BAR):
    """A notification with these words showed in the status bar, where a screen reader reads it alone, or
    in the window itself where it has none."""
    return lambda: (words, where) in notified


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


def app_of(pid):
    """The program of process pid on the accessibility bus, once it has a window there."""
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.get_process_id() == pid and a.childCount > 0:
            return a
    return None


def open_help_menu(app, item, focus):
    """Opens the Help menu with Alt+H, after focus(), until its item shows; False after three tries.

    On a loaded machine an Alt+H now and then opens nothing; a user would press it again, and so does
    this."""
    def item_showing():
        return find(app, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == item
                    and n.getState().contains(pyatspi.STATE_SHOWING))
    for _ in range(3):
        focus()
        key("alt+h")
        if wait_quietly(item_showing, 4.0):
            return True
        print("Alt+H opened no menu; pressing it again", flush=True)
        key("Escape")
    fail("the Help menu open (three times Alt+H)")
    return False


BOUNDARIES = {"char": pyatspi.TEXT_BOUNDARY_CHAR, "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
              "word end": pyatspi.TEXT_BOUNDARY_WORD_END, "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
              "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END, "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
              "line end": pyatspi.TEXT_BOUNDARY_LINE_END}


def ask_every_boundary(what, node, expected_text):
    """Asks the box for every boundary at every offset from 0 to its length, each within 1 s, as Orca's
    word and line commands and its reading of a box on focus do; a line edit of Qt 6.4's own never
    answers the word or the line at the end. (Qt 6.4's bridge has no GetStringAtOffset to ask.)
    Returns whether every answer came."""
    text = node.queryText()
    whole = text.getText(0, -1)
    expect_equal("%s's text" % what, whole, expected_text)
    length = text.characterCount
    slowest = (0.0, None)
    answered = True
    # A hung program would hold each call for the bus's 25 s: a short timeout tells it at once.
    pyatspi.setTimeout(2000, 5000)
    try:
        for offset in range(length + 1):
            calls = [("text %s %s" % (kind, name), getattr(text, method), (offset, boundary))
                     for name, boundary in BOUNDARIES.items()
                     for kind, method in (("at", "getTextAtOffset"), ("before", "getTextBeforeOffset"),
                                          ("after", "getTextAfterOffset"))]
            calls += [("attributes", text.getAttributeRun, (offset, False))]
            for name, method, args in calls:
                start = time.monotonic()
                try:
                    answer = method(*args)
                except Exception as error:
                    fail("%s: %s at %d got no answer (%s)" % (what, name, offset, error))
                    return False
                took = time.monotonic() - start
                slowest = max(slowest, (took, "%s at %d" % (name, offset)))
                if took >= 1.0:
                    fail("%s: %s at %d took %.1f s" % (what, name, offset, took))
                    answered = False
                if name == "text at line start" and offset == length:
                    expect_equal("%s: the line at its end" % what, tuple(answer), (whole, 0, length))
                if name == "attributes":
                    # Orca builds what it says from these runs: each covers the whole text.
                    run = tuple(answer)[1:]
                    if run != (0, length):
                        fail("%s: the attribute run at %d is %r, not (0, %d)" % (what, offset, run, length))
                        answered = False
    finally:
        pyatspi.setTimeout(25000, 15000)
    print("%s: every boundary at offsets 0 to %d answered, the slowest in %.3f s (%s)"
          % (what, length, slowest[0], slowest[1]), flush=True)
    return answered


main_window = []  # the X window id, for giving it the keyboard back after a box closes


def focus_main():
    xdotool("windowfocus", "--sync", main_window[0])


def main():
    program = sys.argv[1]
    pyatspi.Registry.registerEventListener(
        on_event, "object:property-change:accessible-description", "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_focused, "object:state-changed:focused")
    home = tempfile.mkdtemp(prefix="travamint-home-")
    app_process = subprocess.Popen([program], stderr=subprocess.PIPE, text=True, env=dict(os.environ, HOME=home))
    try:
        run_checks(app_process, home)
    finally:
        if app_process.poll() is None:
            app_process.terminate()
        try:
            _, errors = app_process.communicate(timeout=5)
        except subprocess.TimeoutExpired:
            app_process.kill()
            _, errors = app_process.communicate()
        # Only now: a program still running can still write into it (a cache, the picture).
        shutil.rmtree(home, ignore_errors=True)
        noise = [l for l in errors.splitlines() if l.strip() and "XDG_RUNTIME_DIR" not in l]
        if noise:
            fail("the program printed:\n  " + "\n  ".join(noise))
    if failures:
        print("heard: %r" % heard[:40])
        print("notified: %r" % notified[:20])
        print("%d accessibility check(s) failed" % len(failures))
        return 1
    print("accessibility bus checked")
    return 0


MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def check_old_rates(app, frame, home):
    """Rates of almost ten years ago, brought in from a file with the keyboard: the rates window says
    their age, the main window keeps it in sight for a client to read, and a pick that changes where a
    side's rate comes from is told."""
    today = datetime.date.today()
    month = today.month + 2
    day = datetime.date(today.year - 10 + (month - 1) // 12, (month - 1) % 12 + 1, min(today.day, 28))
    dated = "%d %s %d" % (day.day, MONTHS[day.month - 1], day.year)
    fixture = os.path.join(home, "eurofxref-old.xml")
    with open(fixture, "w") as f:
        f.write("<?xml version='1.0' encoding='UTF-8'?>\n"
                "<gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01' "
                "xmlns='http://www.ecb.int/vocabulary/2002-08-01/eurofxref'>"
                "<Cube><Cube time='%s'><Cube currency='USD' rate='1.0555'/><Cube currency='JPY' rate='120.96'/>"
                "<Cube currency='THB' rate='37.233'/></Cube></Cube></gesmes:Envelope>\n" % day.isoformat())
    focus_main()
    key("alt+r")
    rates = wait_for("the rates window", lambda: named(app, "Today's Rates", pyatspi.ROLE_DIALOG))
    if not rates:
        return
    key("alt+i")
    if not wait_for("the rates' file dialog", lambda: named(app, "Bring in rates from a file", pyatspi.ROLE_DIALOG)):
        return
    time.sleep(0.3)
    type_text(fixture)
    key("Return")
    warning = "Warning: these rates are almost 10 years old."
    if wait_for("the rates' age told", lambda: any(warning in w for w, _ in notified)):
        print("heard in the rates window: %r" % [w for w, _ in notified if warning in w][-1], flush=True)
    close = named(rates, "Close", pyatspi.ROLE_PUSH_BUTTON)
    if close:
        click(close)
    wait_for("the rates window to close", lambda: not rates.getState().contains(pyatspi.STATE_SHOWING))
    focus_main()

    # The origin keeps the rate typed into it; Albania's lek is not in the file.
    line = ("ECB rates of %s, almost 10 years old; United Arab Emirates: your rate; Albania: built-in rate "
            "(mid-2001)" % dated)
    label = wait_for("the line of the rates in use", lambda: named(frame, line, pyatspi.ROLE_LABEL))
    expect_equal("the line of the rates in use", label.name if label else None, line)
    list2 = named(frame, "Country to convert to", pyatspi.ROLE_LIST)
    click(list2)
    pick_told("the lower list, a country the file has", lambda: type_text("Thailand"), list2, "Thailand")
    told = "Thailand: ECB, %s" % dated
    if wait_for("the side's new mark told", notification_heard(told)):
        print("heard after the pick: %r" % told, flush=True)
    line = "ECB rates of %s, almost 10 years old; United Arab Emirates: your rate" % dated
    wait_for("the line's change heard", heard_change(line, "accessible-name", line))


def run_checks(app_process, home):
    app = wait_for("the program on the accessibility bus", lambda: app_of(app_process.pid))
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
    pick_told("the upper list by type-ahead", lambda: type_text("United Arab Emirates"), list1,
              "United Arab Emirates")
    expected = {"Origin currency code": "AED", "Origin currency units": "1 Dirham = 100 Fils",
                "Origin currency name": "UAE Dirhams"}
    for name, text in expected.items():
        node = named(frame, name)
        if node and wait_for("%s after the pick" % name, description_is(node, text)):
            print("read %s: %r" % (name, node.description), flush=True)
        wait_for("a description-change event for %s" % name, heard_change(name, "accessible-description", text))

    # Every pick in either list, by arrows, clicks and type-ahead, sends the focus event of the item a
    # screen reader speaks; both lists end where they were: the UAE to Albania.
    uae = "United Arab Emirates"
    pick_told("the upper list, Down", lambda: key("Down"), list1, "United Kingdom")
    pick_told("the upper list, Up", lambda: key("Up"), list1, uae)
    pick_told("the upper list, a click", click_item(list1, "United Kingdom"), list1, "United Kingdom")
    pick_told("the upper list, a click back", click_item(list1, uae), list1, uae)
    key("shift+Tab")
    wait_for("the lower list focused", lambda: list2.getState().contains(pyatspi.STATE_FOCUSED))
    pick_told("the lower list, Down", lambda: key("Down"), list2, "Algeria")
    pick_told("the lower list, Up", lambda: key("Up"), list2, "Albania")
    pick_told("the lower list, a click", click_item(list2, "Algeria"), list2, "Algeria")
    pick_told("the lower list by type-ahead", lambda: type_text("Albania"), list2, "Albania")
    code_to = named(frame, "Destination currency code")
    wait_for("the destination code after picking Albania again", description_is(code_to, "ALL"))

    # Calculate, then a filled cell as a screen reader speaks it: column header, then the cell.
    key("alt+c")
    table_node = named(frame, "Conversion table", pyatspi.ROLE_TABLE)
    table = table_node.queryTable()
    if wait_for("the first equivalent", lambda: table.getAccessibleAt(1, 1).name == "38.94"):
        # Filled where the user is not: a screen reader hears the first row.
        if wait_for("Calculate announced", notification_heard("Table filled: 1 AED = 38.94 ALL")):
            print("heard after Calculate: %r" % "Table filled: 1 AED = 38.94 ALL", flush=True)
        header = table.getColumnHeader(1)
        spoken = "%s, %s" % (header.name if header else None, table.getAccessibleAt(1, 1).name)
        expect_equal("a filled cell with its column header", spoken, "Albania, 38.94")
        expect_equal("the origin column's header", table.getColumnHeader(0).name, "United Arab Emirates")

        # A click on a cell is told as a key move to it reads it, and the focus stays on the table.
        click(table.getAccessibleAt(1, 1))
        if wait_for("the clicked cell announced", notification_heard("Albania, 38.94")):
            print("heard the clicked cell: %r" % "Albania, 38.94", flush=True)
        expect_equal("the focus after the click", table.getAccessibleAt(1, 1).getState().contains(pyatspi.STATE_FOCUSED),
                     True)

    # Convert, opened with Alt+V on its origin box: a price typed there is converted as it is typed,
    # and a screen reader hears what it buys while the focus stays in the box.
    focus_main()
    key("alt+v")
    convert = wait_for("the Convert window", lambda: named(app, "Convert", pyatspi.ROLE_DIALOG))
    if convert:
        wait_for("the origin amount box focused", lambda: find(
            convert, lambda n: n.name == "Amount in United Arab Emirates (AED)"
            and n.getState().contains(pyatspi.STATE_FOCUSED)))
        type_text("37.50")
        said = "37.50 AED buys 1,460.10 ALL"
        if wait_for("Convert's result announced", notification_heard(said, pyatspi.ROLE_DIALOG)):
            print("heard in Convert: %r" % said, flush=True)
        result = named(convert, "Amount in Albania (ALL)", pyatspi.ROLE_TEXT)
        if result:
            ask_every_boundary("Convert's destination box", result, "1,460.10")
        else:
            fail("Convert's destination box by its name")
        key("Escape")
        wait_for("Convert to close", lambda: not convert.getState().contains(pyatspi.STATE_SHOWING))

    # A rate typed without Calculate: the print preview says so in its description, read with its
    # name when it opens, and the focus is on Print.
    focus_main()
    rate_box = named(frame, "Origin rate per 1 US dollar")

    def box_text():
        try:
            return rate_box.queryText().getText(0, -1)
        except Exception as error:  # no box found, or it went away
            return "nothing readable (%s)" % error

    # What the box shows is what the notice must quote: read it before going on. On a loaded machine
    # a key now and then goes astray; a user would select and type again, and so does this.
    for _ in range(3):
        click(rate_box)
        key("ctrl+a")
        type_text("140")
        if wait_quietly(lambda: box_text() == "140", 4.0):
            break
        print("the origin rate box reads %r after typing 140; typing it again" % box_text(), flush=True)
    else:
        fail("the origin rate box showing 140 (typed three times)")
    # A screen reader asks a box at every offset; none of its answers may hang the program.
    ask_every_boundary("the origin rate box", rate_box, "140")
    ask_every_boundary("the destination rate box", named(frame, "Destination rate per 1 US dollar"), "143")
    expect_equal("the window's name after the boxes were asked", frame.name, "Travamint")
    key("alt+p")
    preview = wait_for("the print preview", lambda: named(app, "Print Travamint chart", pyatspi.ROLE_DIALOG))
    if preview:
        notice = ("The origin box holds 140; this card was calculated with 3.6727. Close this preview and choose "
                  "Calculate to use 140.")
        if wait_for("the notice as the preview's description", description_is(preview, notice)):
            print("read the preview's description: %r" % preview.description, flush=True)
        else:
            print("the preview's description reads: %r" % preview.description, flush=True)
        focused = wait_for("the focus in the preview",
                           lambda: find(preview, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED)))
        expect_equal("the focus in the preview", focused.name if focused else None, "Print")

        # Save as picture, the suggestion taken: a line below the page says where the picture went, as a
        # notification in its status bar, read at once, and as the line's name.
        key("ctrl+shift+s")
        if wait_for("the picture's file dialog",
                    lambda: named(app, "Save the card as a picture", pyatspi.ROLE_DIALOG)):
            time.sleep(0.3)
            key("Return")
            name = "Travamint AED-ALL %s.png" % datetime.date.today().isoformat()
            said = "Saved \u2068%s\u2069 in your home folder" % name
            if wait_for("the saved picture announced", notification_heard(said)):
                print("heard the notification: %r" % said, flush=True)
            line = wait_for("the line saying where the picture went", lambda: named(preview, said, pyatspi.ROLE_LABEL))
            expect_equal("the line below the page", line.name if line else None, said)
            expect_equal("the picture saved", os.path.isfile(os.path.join(home, name)), True)
        key("Escape")
        # The preview is kept for the next Print, hidden.
        wait_for("the preview to close", lambda: not preview.getState().contains(pyatspi.STATE_SHOWING))
        focus_main()

    # The help window's boxes, typed into: the index's keyword and the search.
    open_help_menu(app, "Help Topics", focus_main)
    key("h")
    help_window = wait_for("the help window", lambda: named(app, "Travamint Help"))
    if help_window:
        key("alt+i")
        keyword = wait_for("the index's keyword box", lambda: find(
            help_window, lambda n: n.name == "Look for a keyword" and n.getState().contains(pyatspi.STATE_SHOWING)))
        if keyword:
            click(keyword)
            type_text("rate")
            if wait_for("the keyword typed", lambda: keyword.queryText().getText(0, -1) == "rate"):
                ask_every_boundary("the help index's keyword box", keyword, "rate")
        key("alt+s")
        query = wait_for("the help search's box, ready", lambda: find(
            named(help_window, "Search the help"), lambda n: n.getRole() == pyatspi.ROLE_TEXT
            and n.getState().contains(pyatspi.STATE_SHOWING) and n.getState().contains(pyatspi.STATE_ENABLED)), 20)
        if query:
            click(query)
            type_text("exchange rate")
            if wait_for("the search typed", lambda: query.queryText().getText(0, -1) == "exchange rate"):
                ask_every_boundary("the help search box", query, "exchange rate")
        expect_equal("the help window's name after its boxes were asked", help_window.name, "Travamint Help")
        key("Escape")
        wait_for("the help window to close",
                 lambda: not help_window.getState().contains(pyatspi.STATE_SHOWING))
        focus_main()

    # The About window, opened from the menu with real keys: its version and description by name.
    # "a" picks About only once the Help menu is open.
    open_help_menu(app, "About Travamint", focus_main)
    key("a")
    about = wait_for("the About window", lambda: named(app, "About Travamint", pyatspi.ROLE_DIALOG))
    if about:
        description = ("Convert the currencies of over 260 countries. Print a wallet size currency chart to carry "
                       "with you on your travels.")
        caption = "Version " + sys.argv[2]
        version = wait_for("the version in the About window", lambda: named(about, caption))
        expect_equal("the About window's version", version.name if version else None, caption)
        text = named(about, description)
        expect_equal("the About window's description", text.name if text else None, description)
        key("Escape")
        wait_for("the About window to close", lambda: named(app, "About Travamint", pyatspi.ROLE_DIALOG) is None)
        focus_main()

    check_old_rates(app, frame, home)

    key("alt+x")
    try:
        app_process.wait(timeout=DEADLINE)
    except subprocess.TimeoutExpired:
        fail("Alt+X (Exit) did not end the program")


if __name__ == "__main__":
    sys.exit(main())
