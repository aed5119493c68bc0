#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads every #include of the sources and fails on one from a room to a room it may not include, or to a library its target does not link.

layering_check.py SRC_DIR QT_HEADERS_DIR

The rooms and what each may include are the layer table of docs/architecture.md, written once, here.
Every file of SRC_DIR (.h and .cpp) belongs to the room of its folder (the longest folder that
matches); a room may include its own files, the rooms it names and the single files it names. An
include of one of our files is written room/x.h from src/, so an include that names no file there
(a sibling written without its room, or one reaching up with "..") fails too, as does a folder of
src/ that no room claims.

The CMakeLists.txt files of SRC_DIR say which target each file is built in: the target that lists it,
or for a header, the one that lists the .cpp of its name. A file no target lists fails. Each include
must then be of a library the target links, itself or through what a linked library passes on
(PUBLIC, INTERFACE): one of ours, a Qt module (found by its header under QT_HEADERS_DIR, as
<QWidget> or <QtWidgets/QWidget>) or X11's. And a target may link only libraries of rooms it may
include: a link is a dependency just as an include is.
"""

import os
import re
import sys

# (room, folder or file under src/, what it may include: rooms by name, or files under src/).
# In the table's order; "everything above" is spelt out.
ROOMS = [
    ("catalogue", "catalogue/", []),
    ("core", "core/", ["catalogue"]),
    ("card decisions", "card/decisions/", ["core", "catalogue"]),
    ("today's rates", "rates/", ["catalogue", "core", "platform/wholefile.h"]),
    ("drawing", "drawing/", []),
    ("platform seams", "platform/", ["drawing"]),
    ("whole-file writer", "platform/wholefile.", []),
    ("the card", "card/", ["card decisions", "core", "catalogue", "drawing", "platform seams",
                           "whole-file writer"]),
    ("windows", "ui/", ["core", "catalogue", "drawing", "platform seams", "whole-file writer",
                        "ui/helpviewer/helpfile.h", "ui/helpviewer/helploader.h"]),
    ("rates dialog", "rates/ui/", ["today's rates", "core", "catalogue", "drawing", "platform seams",
                                   "whole-file writer", "rates/fetch/lazyfetch.h", "rates/fetch/abstractfetch.h",
                                   "rates/fetch/fetchentry.h"]),
    ("Convert window", "convert/", ["core", "drawing", "platform seams", "whole-file writer", "card/feebox.h"]),
    ("main window", "app/", ["catalogue", "core", "today's rates", "drawing", "platform seams",
                             "whole-file writer", "the card", "card decisions", "windows", "rates dialog",
                             "Convert window"]),
    ("help viewer", "ui/helpviewer/", ["platform/tempfolder.h"]),
    ("rates fetch", "rates/fetch/", ["rates/todaysrates.h"]),
]

# Headers a room includes without linking their library, as it uses only what they define inline: the
# modules link none of our libraries.
UNLINKED = {
    ("help viewer", "platform/tempfolder.h"),
    ("rates fetch", "rates/todaysrates.h"),
}

# What each Qt module passes on to whoever links it, as Qt 6's own CMake targets say.
QT_PASSES_ON = {
    "Gui": ["Core"],
    "Widgets": ["Core", "Gui"],
    "PrintSupport": ["Core", "Gui", "Widgets"],
    "Help": ["Core", "Gui", "Sql", "Widgets"],
    "Svg": ["Core", "Gui"],
    "SvgWidgets": ["Core", "Gui", "Svg", "Widgets"],
}

# Other libraries' headers, by the folder they are written from.
OTHER_HEADERS = {"X11/": "X11::X11", "xcb/": "X11::xcb"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_LISTS = {"add_library", "qt_add_library", "add_executable", "qt_add_executable"}
LIBRARY_KINDS = {"STATIC", "SHARED", "MODULE", "OBJECT", "INTERFACE", "EXCLUDE_FROM_ALL", "WIN32",
                 "MACOSX_BUNDLE", "MANUAL_FINALIZATION"}
SCOPES = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE"}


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


def cmake_commands(text):
    """(name, arguments, line) of each command of a CMake list; enough of the language for ours."""
    commands = []
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c == "#":
            while i < n and text[i] != "\n":
                i += 1
        elif c.isalpha() or c == "_":
            start = i
            while i < n and (text[i].isalnum() or text[i] == "_"):
                i += 1
            name, at = text[start:i].lower(), line
            while i < n and text[i] in " \t":
                i += 1
            if i >= n or text[i] != "(":
                continue
            i += 1
            args, word, depth = [], "", 0
            while i < n:
                c = text[i]
                if c == '"':
                    i += 1
                    while i < n and text[i] != '"':
                        if text[i] == "\\":
                            i += 1
                        elif text[i] == "\n":
                            line += 1
                        word += text[i]
                        i += 1
                elif c == "#" and not word:
                    while i < n and text[i] != "\n":
                        i += 1
                    continue
                elif c == "(":
                    depth += 1
                    word += c
                elif c == ")" and depth:
                    depth -= 1
                    word += c
                elif c == ")":
                    break
                elif c.isspace():
                    if c == "\n":
                        line += 1
                    if word:
                        args.append(word)
                    word = ""
                else:
                    word += c
                i += 1
            if word:
                args.append(word)
            commands.append((name, args, at))
            i += 1
        else:
            i += 1
    return commands


def read_targets(src):
    """Our targets: {name: {"sources", "links": [(scope, library)], "cmake", "line", "link_lines"}}."""
    targets = {}
    for folder, _, names in sorted(os.walk(src)):
        if "CMakeLists.txt" not in names:
            continue
        cmake = os.path.join(folder, "CMakeLists.txt")
        here = os.path.relpath(folder, src).replace(os.sep, "/")
        here = "" if here == "." else here + "/"
        with open(cmake, encoding="utf-8") as f:
            commands = cmake_commands(f.read())
        for name, args, line in commands:
            if not args:
                continue
            if name in SOURCE_LISTS or name == "target_sources":
                if name in SOURCE_LISTS and ({"ALIAS", "IMPORTED"} & set(args[1:2] + args[2:3])):
                    continue
                target = targets.setdefault(args[0], {"sources": [], "links": [], "cmake": cmake,
                                                      "line": line, "folder": here})
                if name.endswith("add_executable"):
                    target["program"] = True
                for word in args[1:]:
                    if word in LIBRARY_KINDS or word in SCOPES:
                        continue
                    word = word.replace("${CMAKE_CURRENT_SOURCE_DIR}/", "")
                    if "${" in word or "$<" in word:
                        continue
                    target["sources"].append(os.path.normpath(here + word).replace(os.sep, "/"))
            elif name == "target_link_libraries":
                target = targets.setdefault(args[0], {"sources": [], "links": [], "cmake": cmake,
                                                      "line": line, "folder": here})
                scope = "PUBLIC"
                for word in args[1:]:
                    if word in SCOPES:
                        scope = word.replace("LINK_", "")
                    elif "$<" not in word and "${" not in word:
                        target["links"].append((scope, word.replace("Qt::", "Qt6::"), line))
    return targets


def qt_headers(folder):
    """{header as written in an include: set of Qt6:: modules that ship it}."""
    headers = {}
    for module in sorted(os.listdir(folder)):
        path = os.path.join(folder, module)
        if not module.startswith("Qt") or not os.path.isdir(path):
            continue
        target = "Qt6::" + module[2:]
        headers.setdefault(module, set()).add(target)
        for name in os.listdir(path):
            if os.path.isfile(os.path.join(path, name)):
                headers.setdefault(name, set()).add(target)
                headers.setdefault(f"{module}/{name}", set()).add(target)
    return headers


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    src = os.path.realpath(sys.argv[1])
    qt = qt_headers(sys.argv[2]) if os.path.isdir(sys.argv[2]) else {}
    problems = declared_problems()
    if not qt:
        problems.append(f"{sys.argv[2]} holds no Qt module's headers")
    where_of = {name: where + ("*" if where.endswith(".") else "") for name, where, _ in ROOMS}
    files = []
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                files.append(os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/"))
    if not files:
        problems.append(f"{src} holds no .h or .cpp file")

    targets = read_targets(src)
    listed = {}
    for name, target in targets.items():
        for source in target["sources"]:
            listed.setdefault(source, []).append(name)

    def holders(path):
        """The targets listing the file, or for a header, its .cpp."""
        return listed.get(path) or listed.get(re.sub(r"\.h$", ".cpp", path)) or []

    def owner(path):
        names = holders(path)
        if len(names) == 1:
            return names[0]
        # Programs built from the same main (the program and its pseudo-translated twin) are one room's
        # use of it: the file is checked against what all of them link (reachable_from).
        if names and all(targets[name].get("program") for name in names):
            return names[0]
        return None

    def passes_on(library, seen):
        """The library and all that a target linking it may use through it."""
        if library in seen:
            return
        seen.add(library)
        if library.startswith("Qt6::"):
            for module in QT_PASSES_ON.get(library[5:], ["Core"]):
                passes_on("Qt6::" + module, seen)
        elif library in targets:
            for scope, linked, _ in targets[library]["links"]:
                if scope in ("PUBLIC", "INTERFACE"):
                    passes_on(linked, seen)

    def reach(target):
        seen = {target}
        for _, linked, _ in targets[target]["links"]:
            passes_on(linked, seen)
        return seen

    def reachable_from(path):
        return set.intersection(*(reach(name) for name in holders(path)))

    def room_of_target(target):
        sources = targets[target]["sources"]
        return room_of(sources[0] if sources else targets[target]["folder"])

    def cmake_name(target):
        return "src/" + os.path.relpath(targets[target]["cmake"], src).replace(os.sep, "/")

    for path in sorted(files):
        room = room_of(path)
        if room is None:
            problems.append(f"src/{path}: no room holds this file; add its folder to the rooms")
            continue
        target = owner(path)
        if target is None:
            names = holders(path)
            if names:
                problems.append(f"src/{path}: listed by {' and '.join(names)}; a file shared is a target of its own")
            else:
                problems.append(f"src/{path}: no target lists it, nor a .cpp of its name; list it in its "
                                "room's CMakeLists.txt")
        reachable = reachable_from(path) if target else set()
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
                if ours and not may_include(room, included):
                    other = room_of(included)
                    problems.append(f"{where}: {room} (src/{where_of[room]}) may not include "
                                    f"{other} (src/{where_of[other]})")
                    continue
                if target is None:
                    continue
                if ours:
                    needed = owner(included)
                    if needed is None or needed in reachable or (room, included) in UNLINKED:
                        continue
                    problems.append(f"{where}: {target} links no {needed}, whose file it is")
                    continue
                needs = qt.get(included) or {library for start, library in OTHER_HEADERS.items()
                                              if included.startswith(start)}
                if needs and not needs & reachable:
                    problems.append(f"{where}: {target} links no {' or '.join(sorted(needs))}")

    for name in sorted(targets, key=lambda t: (cmake_name(t), targets[t]["line"])):
        room = room_of_target(name)
        for _, linked, line in targets[name]["links"]:
            if linked not in targets or linked == name or room is None:
                continue
            theirs = [s for s in targets[linked]["sources"] if s in files]
            if theirs and not any(may_include(room, s) for s in theirs):
                other = room_of_target(linked)
                problems.append(f"{cmake_name(name)}:{line}: {name} ({room}) links {linked} of {other} "
                                f"(src/{where_of.get(other, '?')}), which {room} may not include")

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} layering problem(s); the rooms are the layer table of docs/architecture.md")
        return 1
    print(f"{len(files)} files of src/, every include within its room's allowance and of a library its target links")
    return 0


if __name__ == "__main__":
    sys.exit(main())
