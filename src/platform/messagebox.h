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

// Test hook: while recording, messages are stored instead of shown.
void recordMessages(bool on);
QStringList takeRecordedMessages();

} // namespace travamint::platform
