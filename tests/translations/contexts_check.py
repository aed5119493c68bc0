#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs lupdate over every source of src/ and fails on a text the program could not find at run time.

contexts_check.py LUPDATE SRC_DIR MOC_DIR TEMPLATE

tr() looks a text up under the context of its class as moc names it, namespace and all; lupdate files
it under what it can see of that class, and where it cannot see the class (a name it cannot resolve,
a brace it misreads) under a context no lookup will ever ask for, and the text is never translated.
So each context lupdate gives must be one the program asks for: a class moc made (as MOC_DIR's moc
files name them), a name given to Q_DECLARE_TR_FUNCTIONS, or a context written out in
QCoreApplication::translate or QT_TRANSLATE_NOOP. lupdate's own warnings count as failures too. And
the committed TEMPLATE must hold exactly the texts lupdate finds in src/, so that a text left out of
the targets lupdate reads, or added since the template was last made, is found as well.
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The template is read as the pseudo-translation reads it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations"))
from pseudotranslate import read  # noqa: E402

MOC_NAME = re.compile(r'QT_MOC_LITERAL\(0, \d+\),?\s*// "([^"]+)"')
DECLARED = re.compile(r"Q_DECLARE_TR_FUNCTIONS\(\s*([\w:]+)\s*\)")
WRITTEN = re.compile(r'\b(?:translate|QT_TRANSLATE_NOOP3?|QT_TRANSLATE_N_NOOP3?)\(\s*"([^"]+)"')
WARNING = re.compile(r"^(.+?):(\d+): (.*)$")


def texts(ts):
    """Each text of a .ts file as (context, source, disambiguation), with where lupdate found it."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, read(message.find("source")), message.findtext("comment") or "")
            location = message.find("location")
            found[key] = (location.get("filename"), location.get("line")) if location is not None else None
    return found


def runtime_contexts(src_dir, moc_dir):
    names = set()
    for folder, _, files in os.walk(moc_dir):
        for f in files:
            if (f.startswith("moc_") and f.endswith(".cpp")) or f.endswith(".moc"):
                with open(os.path.join(folder, f), encoding="utf-8", errors="replace") as moc:
                    names.update(MOC_NAME.findall(moc.read()))
    for folder, _, files in os.walk(src_dir):
        for f in files:
            if f.endswith((".cpp", ".h")):
                with open(os.path.join(folder, f), encoding="utf-8") as source:
                    code = source.read()
                names.update(DECLARED.findall(code))
                names.update(WRITTEN.findall(code))
    return names


def main(lupdate, src_dir, moc_dir, template):
    src_dir = os.path.realpath(src_dir)
    problems = []
    with tempfile.TemporaryDirectory() as work:
        ts = os.path.join(work, "all.ts")
        run = subprocess.run([lupdate, "-I", src_dir, "-extensions", "cpp,h", "-locations", "absolute",
                              "-no-obsolete", "-source-language", "en", src_dir, "-ts", ts],
                             capture_output=True, text=True, check=False)
        if run.returncode != 0 or not os.path.exists(ts):
            sys.exit("lupdate failed:\n" + run.stdout + run.stderr)
        for line in (run.stdout + run.stderr).splitlines():
            if warning := WARNING.match(line):
                problems.append("lupdate: %s:%s: %s" % (os.path.relpath(warning[1], src_dir), warning[2], warning[3]))
        found = texts(ts)

    def where(key):
        location = found.get(key)
        if not location:
            return ""
        path = os.path.normpath(os.path.join(work, location[0]))
        return "%s:%s: " % (os.path.relpath(path, src_dir), location[1])

    known = runtime_contexts(src_dir, moc_dir)
    for context in sorted({key[0] for key in found} - known):
        first = min(key for key in found if key[0] == context)
        problems.append('%stext "%s" filed under context %s, which the program never asks for'
                        % (where(first), first[1], context))

    committed = texts(template)
    for key in sorted(set(found) - set(committed)):
        problems.append('%s%s: "%s" is not in %s' % (where(key), key[0], key[1], os.path.basename(template)))
    for key in sorted(set(committed) - set(found)):
        problems.append('%s: "%s" is in %s but in no source' % (key[0], key[1], os.path.basename(template)))
    if set(found) != set(committed):
        problems.append("make the template again with: cmake --build <build> --target travamint_lupdate "
                        "(and give a new source's target to translations/CMakeLists.txt)")

    for problem in problems:
        print(problem)
    print("%d translation problem%s" % (len(problems), "" if len(problems) == 1 else "s"))
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__.strip().splitlines()[2])
    sys.exit(main(*sys.argv[1:]))
