#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads every #include of the sources and fails on one from a room to a room it may not include.

layering_check.py SRC_DIR

The rooms and what each may include are the layer table of docs/architecture.md, written once, here.
Every file of SRC_DIR (.h and .cpp) belongs to the room of its folder (the longest folder that
matches); a room may include its own files, the rooms it names and the single files it names. An
include of one of our files is written room/x.h from src/, so an include that names no file there
(a sibling written without its room, or one reaching up with "..") fails too, as does a folder of
src/ that no room claims.
"""

import os
import re
import sys

# (room, folder or file under src/, what it may include: rooms by name, or files under src/).
# In the table's order; "everything above" is spelt out.
ROOMS = [
    ("catalogue", "catalogue/", []),
    ("core", "table/", ["catalogue"]),
    ("today's rates", "rates/", ["catalogue", "core", "platform/wholefile.h"]),
    ("platform seams", "platform/", []),
    ("whole-file writer", "platform/wholefile.", []),
    ("the card", "card/", ["core", "catalogue", "platform seams", "whole-file writer"]),
    ("windows", "ui/", ["core", "catalogue", "platform seams", "whole-file writer",
                        "ui/helpviewer/helpfile.h", "ui/helpviewer/helploader.h"]),
    ("rates dialog", "rates/ui/", ["today's rates", "core", "catalogue", "platform seams", "whole-file writer",
                                   "rates/fetch/lazyfetch.h", "rates/fetch/abstractfetch.h",
                                   "rates/fetch/fetchentry.h"]),
    ("Convert window", "convert/", ["core", "platform seams", "whole-file writer", "card/feebox.h"]),
    ("main window", "app/", ["catalogue", "core", "today's rates", "platform seams", "whole-file writer",
                             "the card", "windows", "rates dialog", "Convert window"]),
    ("help viewer", "ui/helpviewer/", ["platform/tempfolder.h"]),
    ("rates fetch", "rates/fetch/", ["rates/todaysrates.h"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def room_of(path):
    """The room whose folder (or file stem) is the longest start of path, or None."""
    best = None
    for name, where, _ in ROOMS:
        if path.startswith(where) and (best is None or len(where) > len(best[1])):
            best = (name, where)
    return best[0] if best else None


def declared_problems():
    """Rooms named but not declared, and circles among the rooms: the table must be a house."""
    names = [name for name, _, _ in ROOMS]
    problems = []
    uses = {}
    for name, _, allowed in ROOMS:
        uses[name] = set()
        for entry in allowed:
            if "/" in entry:
                target = room_of(entry)
                if target is None:
                    problems.append(f"room {name!r} may include {entry!r}, which no room holds")
                elif target != name:
                    uses[name].add(target)
            elif entry not in names:
                problems.append(f"room {name!r} may include room {entry!r}, which is not declared")
            else:
                uses[name].add(entry)
    state = {}

    def visit(name, trail):
        if state.get(name) == "done":
            return
        if state.get(name) == "visiting":
            circle = trail[trail.index(name):] + [name]
            problems.append("the rooms make a circle: " + " -> ".join(circle))
            return
        state[name] = "visiting"
        for target in sorted(uses.get(name, ())):
            visit(target, trail + [name])
        state[name] = "done"

    for name in names:
        visit(name, [])
    return problems


def may_include(room, included):
    if room_of(included) == room:
        return True
    for name, _, allowed in ROOMS:
        if name == room:
            return included in allowed or room_of(included) in allowed
    return False


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    src = os.path.realpath(sys.argv[1])
    problems = declared_problems()
    where_of = {name: where + ("*" if where.endswith(".") else "") for name, where, _ in ROOMS}
    files = []
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                files.append(os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/"))
    if not files:
        problems.append(f"{src} holds no .h or .cpp file")
    for path in sorted(files):
        room = room_of(path)
        if room is None:
            problems.append(f"src/{path}: no room holds this file; add its folder to the rooms")
            continue
        with open(os.path.join(src, path), encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                found = INCLUDE.match(line)
                if not found:
                    continue
                quoted, included = found.group(1) == '"', found.group(2)
                ours = os.path.isfile(os.path.join(src, included)) and not included.startswith(".")
                close = '"' if quoted else ">"
                where = f"src/{path}:{number}: #include {found.group(1)}{included}{close}"
                if quoted and not ours:
                    problems.append(f"{where} names no file under src/; write it room/x.h from src/")
                    continue
                if not ours:
                    continue  # a library's header
                if not may_include(room, included):
                    target = room_of(included)
                    problems.append(f"{where}: {room} (src/{where_of[room]}) may not include "
                                    f"{target} (src/{where_of[target]})")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering problem(s); the rooms are the layer table of docs/architecture.md")
        return 1
    print(f"{len(files)} files of src/, every include within its room's allowance")
    return 0


if __name__ == "__main__":
    sys.exit(main())
