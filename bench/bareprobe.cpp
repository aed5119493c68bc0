// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up figures: an empty Qt Widgets window of a given size, started and
// ended the same way as the program's probe.

#include "quitafterpaint.h"

#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(argc > 2 ? std::atoi(argv[1]) : 655, argc > 2 ? std::atoi(argv[2]) : 458);
    QuitAfterPaint quit(&window);
    window.show();
    return app.exec();
}
