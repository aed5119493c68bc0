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

// Why a test that says DESKTOP_FONTS does not see just those fonts: some beyond them, or
// fonts-dejavu-extra's missing (DejaVu Sans Oblique among them). Empty when it does.
inline QString desktopFontsAmiss()
{
    const QStringList beyond = familiesBeyondProjectFonts();
    if (!beyond.isEmpty())
        return QStringLiteral("fonts beyond the program's own: ") + beyond.join(u", ");
    if (!QFontDatabase::styles(QStringLiteral("DejaVu Sans")).contains(QLatin1String("Oblique")))
        return QStringLiteral("fonts-dejavu-extra is not installed");
    return {};
}
