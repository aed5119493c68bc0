// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as src/app/main.cpp starts it, ending itself once its window has been painted.
// Prints the window's size so that the bare window of the comparison can be given the same.

#include "app/frmconvertDemo.h"
#include "platform/translations.h"
#include "quitafterpaint.h"

#include <QApplication>

#include <cstdio>

using travamint::app::frmconvertDemo;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Travamint"));
    QApplication::setApplicationVersion(QStringLiteral(TRAVAMINT_VERSION));
    travamint::platform::loadQtTranslations();
    frmconvertDemo window;
    QuitAfterPaint quit(&window);
    window.show();
    const int status = app.exec();
    std::printf("%dx%d\n", window.width(), window.height());
    return status;
}
