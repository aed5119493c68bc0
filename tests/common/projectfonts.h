// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontDatabase>
#include <QStringList>

// The families a test sees that are not the program's own: none, when its CMake entry says
// PROJECT_FONTS and fontconfig took that configuration. A test of what those fonts cannot draw
// checks this first, as any other face might draw it.
inline QStringList familiesBeyondProjectFonts()
{
    // Qt's names for the generic families stand for whatever fontconfig matches them with.
    const QStringList generic{"Sans Serif", "Serif", "Monospace"};
    QStringList beyond;
    for (const QString &family : QFontDatabase::families())
        if (!family.startsWith(QLatin1String("Liberation ")) && !family.startsWith(QLatin1String("DejaVu ")) &&
            !family.startsWith(QLatin1String("Comic Neue")) && !generic.contains(family))
            beyond << family;
    return beyond;
}
