// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help.h"

#include "ui/helpviewer/helpfile.h"
#include "ui/helpviewer/helploader.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QPushButton>
#include <QVBoxLayout>

namespace travamint::ui {

namespace {

// Without the viewer module there is still a window, with the same message the viewer would give.
void showHelpUnavailable(QWidget *owner, const QString &helpFile)
{
    // The object name is the key by which a later call finds the owner's existing window. Without
    // an owner there is nowhere to look, so each call makes a new window.
    const QString name = QStringLiteral("HelpUnavailable");
    QDialog *window = owner ? owner->findChild<QDialog *>(name, Qt::FindDirectChildrenOnly) : nullptr;
    if (!window) {
        window = new QDialog(owner);
        window->setObjectName(name);
        window->setWindowTitle(helpWindowTitle());
        window->setAccessibleName(helpWindowTitle());
        // No parent will delete this one, so it deletes itself on closing. An owned window is
        // merely hidden and is found again by the next call.
        if (!owner)
            window->setAttribute(Qt::WA_DeleteOnClose);
        auto *message = new QLabel(window);
        message->setObjectName(QStringLiteral("helpMessage"));
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        message->setMargin(12);
        // Room for a path on one line in the common case.
        message->setMinimumWidth(420);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
        buttons->setObjectName(QStringLiteral("helpMessageButtons"));
        buttons->button(QDialogButtonBox::Close)->setAccessibleName(buttons->button(QDialogButtonBox::Close)->text());
        // The Close button has the reject role, so its click arrives as rejected.
        QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QDialog::close);
        auto *layout = new QVBoxLayout(window);
        layout->addWidget(message);
        layout->addWidget(buttons);
    }
    // Done on every call, not just at creation, since a reused window may be asked about a
    // different file.
    auto *message = window->findChild<QLabel *>(QStringLiteral("helpMessage"));
    message->setText(helpUnavailableText(helpFile));
    message->setAccessibleName(message->text());
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

QString helpFilePathFor(const QString &programFolder)
{
    const QString beside = helpFilePathIn(programFolder);
    if (QFileInfo(beside).isFile())
        return beside;
    const QString data = QDir(programFolder).filePath(QStringLiteral(TRAVAMINT_DATA_FROM_PROGRAM));
    return helpFilePathIn(QDir::cleanPath(data));
}

void showHelpTopics(QWidget *owner)
{
    const QString folder = QCoreApplication::applicationDirPath();
    showHelpTopicsFrom(owner, folder, helpFilePathFor(folder));
}

void showHelpTopicsFrom(QWidget *owner, const QString &moduleFolder, const QString &helpFile)
{
    // Loaded on first use and never unloaded: the viewer's windows run code from it.
    QLibrary module(moduleFolder + QLatin1Char('/') + QLatin1String(helpViewerModuleName));
    // resolve() loads the module if need be and gives null when either the module or the function
    // is missing, so both cases end in the message window. The pointer stays good after the local
    // QLibrary is gone, because its destructor does not unload. The cast is unchecked here;
    // helpmodule.cpp compares the signature with ShowHelpTopicsEntry at compile time.
    const auto entry = reinterpret_cast<ShowHelpTopicsEntry>(module.resolve(helpViewerEntryName));
    if (entry)
        entry(owner, helpFile);
    else
        showHelpUnavailable(owner, helpFile);
}

} // namespace travamint::ui
