#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pseudo-translation of the template: every text marked and made longer.

pseudotranslate.py TEMPLATE.ts OUT.ts

Each text becomes "⟦" + the text with its letters accented + " " + filler + "⟧", the filler before
the stop that ends it, about a third longer than it was, so that a window shows at once which texts
did not come from the catalogue, which were put together in code (a marked span that is no whole
sentence beside another) or cut short (a mark missing), and which no longer fit their place. What the program reads back stays as it was: the placeholders (%1, %L2, %n,
%Ln), a mnemonic's letter after "&" (so the keys stay the same), the patterns of a file filter such
as "(*.png)", which stay at its end outside the marks, line breaks and blanks.
"""

import re
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE = "\u27e6", "\u27e7"

# Letters that keep their shape and width, in faces that draw Latin Extended-A (Liberation, DejaVu,
# Comic Neue); b, f, m, p, q, v and x have none there and stay as they are.
ACCENTED = dict(zip(
    "acdeghijklnorstuwyzACDEGHIJKLNORSTUWYZ",
    "áçďéĝĥíĵķĺñöŕšţüŵýžÅÇĎÉĜĤÍĴĶĹÑÖŔŠŢÜŴÝŽ"))

# What must reach the program as written: a placeholder, a mnemonic with its letter (or "&&"), a
# file filter's patterns, a line break.
KEPT = re.compile(r"%L?(?:\d{1,2}|n)|&.|\([^()]*\*[^()]*\)|\n")

# Filler of accented letters too, which no English word is.
FILLER = "ŵéĺĺ ñéŵ ŕöüţé ĥöţéĺ šţáţíöñ "


def accented(text):
    out, at = [], 0
    for kept in KEPT.finditer(text):
        out.append("".join(ACCENTED.get(c, c) for c in text[at:kept.start()]))
        out.append(kept.group())
        at = kept.end()
    out.append("".join(ACCENTED.get(c, c) for c in text[at:]))
    return "".join(out)


def pseudo(text):
    # A third of the text's own letters, the marks counted; the placeholders count as one letter each.
    length = len(KEPT.sub("x", text))
    extra = max(0, round(length / 3) - 2)
    filler = (FILLER * (extra // len(FILLER) + 1))[:extra].rstrip()
    # A file filter's patterns stay at its end, after the marks, where the file dialog reads them.
    text, patterns = re.fullmatch(r"(.*?)((?:\s*\([^()]*\*[^()]*\))?)", text, re.S).groups()
    # The filler before the stop that ends a sentence, which then still shows where the text ends whole.
    body, stop = re.fullmatch(r"(.*?)([.!?:\u2026]*)", text, re.S).groups()
    return OPEN + accented(body) + (" " + filler if filler else "") + stop + CLOSE + patterns


def read(element):
    # lupdate writes a control character (the "\r" of "\r\n") as a <byte> element.
    text = element.text or ""
    for byte in element:
        value = byte.get("value", "")
        if byte.tag == "byte":
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += byte.tail or ""
    return text


def write(element, text):
    element.text, last = None, None
    for part in re.split(r"([\x00-\x08\x0b-\x1f])", text):
        if len(part) == 1 and ord(part) < 0x20 and part not in "\t\n":
            last = ET.SubElement(element, "byte", value="x%x" % ord(part))
        elif last is None:
            element.text = part
        else:
            last.tail = part


def main(template, out):
    tree = ET.parse(template)
    root = tree.getroot()
    # English plural rules: a form for one and one for the rest.
    root.set("language", "en")
    root.set("sourcelanguage", "en")
    for message in root.iter("message"):
        source = read(message.find("source"))
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.clear()
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(2):
                write(ET.SubElement(translation, "numerusform"), pseudo(source))
        else:
            write(translation, pseudo(source))
    with open(out, "wb") as f:
        f.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(f, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__.strip().splitlines()[2])
    main(sys.argv[1], sys.argv[2])
