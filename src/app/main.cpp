// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"
#include "platform/lineeditaccessible.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    travamint::platform::installLineEditAccessibility();
    QApplication::setApplicationName(QStringLiteral("Travamint"));
    QApplication::setApplicationVersion(QStringLiteral(TRAVAMINT_VERSION));
    // Lets a Wayland compositor or a desktop's task bar match the windows to the desktop entry
    // and take its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TRAVAMINT_APP_ID));
    frmconvertDemo window;
    window.show();
    return app.exec();
}
