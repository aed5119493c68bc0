// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <memory>

namespace travamint::platform {

namespace {
bool g_recording = false;
QStringList g_recorded;

QMessageBox *messageBox(QWidget *owner, const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok, owner);
    // A rate typed as "<b>1</b>" must show as typed.
    box->setTextFormat(Qt::PlainText);
    box->setObjectName(QStringLiteral("travamintMessage"));
    return box;
}
} // namespace

QString programTitle()
{
    return QCoreApplication::translate("MessageBox", "TravamintDemo");
}

void showMessage(QWidget *owner, const QString &text)
{
    if (g_recording) {
        g_recorded.append(text);
        return;
    }
    const std::unique_ptr<QMessageBox> box(messageBox(owner, text));
    box->exec();
}

void showNotice(QWidget *owner, const QString &text)
{
    if (g_recording) {
        g_recorded.append(text);
        return;
    }
    QMessageBox *box = messageBox(owner, text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void recordMessages(bool on)
{
    g_recording = on;
    // Emptied on switching either way, so take the messages before turning recording off.
    g_recorded.clear();
}

QStringList takeRecordedMessages()
{
    QStringList out;
    // The swap leaves the store empty, so each message is handed out once.
    out.swap(g_recorded);
    return out;
}

} // namespace travamint::platform
