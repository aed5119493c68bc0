// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace travamint::platform {

// Puts Qt's own texts (the buttons of the message boxes, the print and file dialogs, a rate box's
// context menu) into the first of the locale's languages that Qt has a catalogue for, from Qt's
// translations folder. Call it once the application object is there; false when no catalogue was
// found, and Qt's texts then stay English.
bool loadQtTranslations(const QLocale &locale = QLocale::system());

// The program's own texts in the first of the locale's languages it has a catalogue for,
// travamint_<language>.qm in folder: the program's resources, where the build puts every language's.
// False when there is none, and the program's texts stay English.
bool loadProgramTranslations(const QLocale &locale = QLocale::system(),
                             const QString &folder = QStringLiteral(":/i18n"));

// The program's texts from that one catalogue file, whatever the locale; false when it cannot be read.
bool loadProgramCatalogue(const QString &file);

} // namespace travamint::platform
