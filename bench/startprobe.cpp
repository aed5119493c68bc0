// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as src/app/main.cpp starts it, ending itself once its window has been painted
// and, when rates were kept for this start, once they are in use. Prints when the first paint was
// done, counted from the launch that TRAVAMINT_PROBE_LAUNCH gives (nanoseconds of the system clock)
// when it is set, how long after it the kept rates were in use, and last the window's size, so that
// the bare window of the comparison can be given the same.
//
// travamint_startprobe --keep FILE keeps the rates of FILE for the next start, as the rates window
// does, and ends.

#include "app/frmconvertDemo.h"
#include "platform/translations.h"
#include "quitafterpaint.h"
#include "rates/keptrates.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstring>

using travamint::app::frmconvertDemo;
namespace rates = travamint::rates;

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Travamint"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRAVAMINT_VERSION));
}

int keep(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    nameTheProgram();
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(file.errorString()));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    const rates::RatesRead read = rates::readRates(bytes);
    QString reason = read.error;
    if (read.rates &&
        rates::keepRates(rates::keptRatesPath(),
                         {{{*read.rates, bytes, file.fileName(), QDateTime::currentDateTimeUtc()}}, {}}, &reason))
        return 0;
    std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(reason));
    return 1;
}

// Notes when the first exposure of the window has been handled: Qt paints the window as it handles
// it, so this is when the first picture is done.
class ProbeApplication : public QApplication {
public:
    using QApplication::QApplication;

    void watch(QWidget *window) { m_window = window; }
    qint64 paintedAt() const { return m_paintedAt; }
    // The system clock, as the launch was told by another process.
    static qint64 now()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool firstExposure =
            m_paintedAt < 0 && m_window && event->type() == QEvent::Expose && receiver == m_window->windowHandle();
        const bool handled = QApplication::notify(receiver, event);
        if (firstExposure && m_window->windowHandle()->isExposed())
            m_paintedAt = now();
        return handled;
    }

private:
    QWidget *m_window = nullptr;
    qint64 m_paintedAt = -1;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--keep") == 0)
        return keep(argc, argv);

    ProbeApplication app(argc, argv);
    nameTheProgram();
    travamint::platform::loadQtTranslations();
    const bool kept = QFileInfo::exists(rates::keptRatesPath());
    frmconvertDemo window;
    QuitAfterPaint quit(&window);
    app.watch(&window);
    qint64 inUseAt = -1;
    if (kept) {
        quit.await();
        QObject::connect(&window, &frmconvertDemo::keptRatesInUse, &window, [&] {
            inUseAt = app.now();
            quit.arrived();
        });
        // Kept rates that never come into use end the wait, and the run fails.
        QTimer::singleShot(10000, &app, &QCoreApplication::quit);
    }
    window.show();
    const int status = app.exec();
    bool launched = false;
    const qint64 launch = qgetenv("TRAVAMINT_PROBE_LAUNCH").toLongLong(&launched);
    if (launched && app.paintedAt() >= 0)
        std::printf("first paint %.3f ms after the launch\n", (app.paintedAt() - launch) / 1e6);
    if (kept) {
        if (inUseAt < 0 || app.paintedAt() < 0) {
            std::fprintf(stderr, "the kept rates did not come into use after the first paint\n");
            return 1;
        }
        std::printf("kept rates in use %.3f ms after the first paint\n", (inUseAt - app.paintedAt()) / 1e6);
    }
    std::printf("%dx%d\n", window.width(), window.height());
    return status;
}
