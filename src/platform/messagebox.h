// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace travamint::platform {

// The program's title, shown on every message box.
QString programTitle();

// A modal message box: OK only, no icon, plain text, titled with the program's title.
void showMessage(QWidget *owner, const QString &text);

// The same box, but not modal: the owner stays in use while it shows, and it goes once answered. For
// what is worth knowing but need not stop anything, such as rates that could not be brought in at
// start-up.
void showNotice(QWidget *owner, const QString &text);

// Test hook: while recording, messages and notices are stored instead of shown.
void recordMessages(bool on);
QStringList takeRecordedMessages();

} // namespace travamint::platform
