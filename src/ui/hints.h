// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

namespace travamint::ui {

// One row of the status-bar hint table: the control or menu-bar command (by objectName) and the text
// it writes.
struct HintRow {
    QString objectName;
    QString text;
};

// The copyright line shown over the main window's bare background.
QString copyrightNotice();

// The whole table, the main window itself first (its objectName "frmconvertDemo").
QList<HintRow> hintTable();

// On every pointer move over a listed control (list and table viewports included) or a listed
// command's item on the menu bar, writes its text through setHint. Controls not in the table leave
// the panel alone.
void installHints(QWidget *mainWindow, std::function<void(const QString &)> setHint);

} // namespace travamint::ui
