// SPDX-License-Identifier: GPL-3.0-or-later
// One copy of the program for the kept rates' race in tst_keptstart: the real main window, offscreen,
// in the home it is given. Once painted it says "ready"; on a line from its standard input it brings
// in the rates file named on its command line through the rates window, as many times over as the
// second argument says, so that its writes of the kept file meet the other copy's, and ends.

#include "app/frmconvertDemo.h"
#include "modal.h"
#include "platform/messagebox.h"
#include "rates/ui/frmrates.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Where the program keeps its rates.
    QApplication::setApplicationName(QStringLiteral("Travamint"));
    QFile file(QString::fromLocal8Bit(argc == 3 ? argv[1] : ""));
    const int times = argc == 3 ? QByteArray(argv[2]).toInt() : 0;
    if (!file.open(QIODevice::ReadOnly) || times < 1)
        return 2;
    const QByteArray bytes = file.readAll();
    travamint::platform::recordMessages(true);
    travamint::app::frmconvertDemo window;
    window.show();
    // Painted, and the rates the last copy kept brought in.
    if (!QTest::qWaitForWindowExposed(&window))
        return 3;
    QTest::qWait(50);
    std::puts("ready");
    std::fflush(stdout);
    char line[8];
    if (!std::fgets(line, sizeof line, stdin))
        return 4;

    int taken = 0;
    onModal(QStringLiteral("frmRates"), [&](QWidget *dialog) {
        for (int i = 0; i < times; ++i)
            taken += static_cast<travamint::rates::frmRates *>(dialog)->take(bytes, file.fileName());
        static_cast<QDialog *>(dialog)->accept();
    });
    window.findChild<QAction *>(QStringLiteral("mnuRates"))->trigger();
    const QStringList messages = travamint::platform::takeRecordedMessages();
    for (const QString &message : messages)
        std::fprintf(stderr, "%s\n", qPrintable(message));
    return taken == times && messages.isEmpty() ? 0 : 5;
}
