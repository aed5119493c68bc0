// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Driving modal windows as a user would: a step that runs from the event loop once the window of
// that name is the active modal one, and a file dialog answered by typing a path and Return.

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace modaldetail {
inline void poll(const QString &name, std::function<void(QWidget *)> step, std::shared_ptr<bool> ran, int left)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->objectName() == name && modal->isVisible()) {
        *ran = true;
        step(modal);
    } else if (left > 0) {
        QTimer::singleShot(10, [=] { poll(name, step, ran, left - 1); });
    } else {
        qWarning("no modal window %s came up", qPrintable(name));
    }
}
} // namespace modaldetail

// Runs step on the modal window named name as soon as it is up, for up to five seconds. Returns a
// flag that turns true once the step has run, to check after the window is gone.
inline std::shared_ptr<bool> onModal(const QString &name, std::function<void(QWidget *)> step)
{
    auto ran = std::make_shared<bool>(false);
    QTimer::singleShot(0, [=] { modaldetail::poll(name, step, ran, 500); });
    return ran;
}

// Puts path into the file dialog's name box and presses Return, as a user does. Put, not typed: the
// completion list typing brings up would take the Return.
inline void answerFileDialog(QWidget *dialog, const QString &path)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name) {
        qWarning("the file dialog has no name box");
        static_cast<QDialog *>(dialog)->reject();
        return;
    }
    name->setFocus();
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}
