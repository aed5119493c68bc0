// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program and the help viewer module agree on. Header-only, so that the module needs
// nothing of the program's libraries.

#include <QCoreApplication>
#include <QDir>
#include <QString>

class QWidget;

namespace travamint::ui {

// The help file in a folder, by plain concatenation: a folder that already ends in a separator
// (the root) gives a doubled one, and the path is used as built.
inline QString helpFilePathIn(const QString &folder)
{
    return folder + QDir::separator() + QStringLiteral("tv.qch");
}

// The help window's title and the one message it can show instead of the help.
inline QString helpWindowTitle()
{
    return QCoreApplication::translate("travamint::ui::Help", "Travamint Help");
}
inline QString helpUnavailableText(const QString &helpFile)
{
    return QCoreApplication::translate("travamint::ui::Help", "The help file %1 could not be opened.")
        .arg(QDir::toNativeSeparators(helpFile));
}

// The viewer module: its file name without prefix or suffix, and the one function it exports.
inline constexpr char helpViewerModuleName[] = "travamint_helpviewer";
inline constexpr char helpViewerEntryName[] = "travamint_showHelpTopics";
using ShowHelpTopicsEntry = void (*)(QWidget *owner, const QString &helpFile);

} // namespace travamint::ui
