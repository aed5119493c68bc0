// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

namespace travamint::platform {

// Puts Qt's own texts (the buttons of the message boxes, the print and file dialogs, a rate box's
// context menu) into the first of the locale's languages that Qt has a catalogue for, from Qt's
// translations folder. The program's own texts stay as they are. Call it once the application object
// is there; false when no catalogue was found, and Qt's texts then stay English.
bool loadQtTranslations(const QLocale &locale = QLocale::system());

} // namespace travamint::platform
