// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// Calculate's answer to a rate it cannot use, built from what was typed and the rate put back. The
// typed text stands inside an isolate (U+2068 ... U+2069) so that its direction cannot turn the
// message round it. The tables that pin the text itself write it out in full.
inline QString checkRate(const QString &entered, const QString &original)
{
    return QStringLiteral("Please check the Exchange Rate! You entered \r\n\u2068") + entered +
           QStringLiteral("\u2069\r\nOriginal Rate of ") + original + QStringLiteral(" will be entered.");
}

// What the status bar and a screen reader are told of a pasted text too long for a rate box.
inline QString pasteRefused(qsizetype length, qsizetype room)
{
    const QLocale locale;
    return QStringLiteral("The text was not put in the box: it has %1 characters, and the box has room for %2.")
        .arg(locale.toString(length), locale.toString(room));
}
