// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the wallet chart of one pair to a PDF file, the way Print does, or saves it as the phone
// picture, the way "Save as picture" does, without a display: the pictures in the README and the
// help come from here (scripts/chart.sh, and scripts/chart.sh --picture).

#include "card/chartpicture.h"
#include "card/printchart.h"
#include "pairrequest.h"
#include "core/fee.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QPrinter>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")).toUtf8());
    QApplication app(argc, argv);
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Prints the wallet chart of a pair to a PDF file."));
    args.addHelpOption();
    const QCommandLineOption originRate(QStringLiteral("origin-rate"), QStringLiteral("Types this origin rate."),
                                        QStringLiteral("rate"));
    const QCommandLineOption destinationRate(QStringLiteral("destination-rate"),
                                             QStringLiteral("Types this destination rate."), QStringLiteral("rate"));
    const QCommandLineOption uncalculated(QStringLiteral("uncalculated"), QStringLiteral("Prints before Calculate."));
    const QCommandLineOption date(QStringLiteral("date"), QStringLiteral("The date printed, as YYYY-MM-DD."),
                                  QStringLiteral("date"));
    const QCommandLineOption picture(QStringLiteral("picture"),
                                     QStringLiteral("Saves the phone picture (PNG) to the file instead of a PDF."));
    const QCommandLineOption rates(QStringLiteral("rates"),
                                   QStringLiteral("Brings in this rates file before the picks, as Today's rates does."),
                                   QStringLiteral("file"));
    const QCommandLineOption fee(QStringLiteral("fee"),
                                 QStringLiteral("Charges this fee in per cent, in the locale's form, on the figures."),
                                 QStringLiteral("percent"));
    args.addOptions({originRate, destinationRate, uncalculated, date, picture, rates, fee});
    args.addPositionalArgument(QStringLiteral("origin"), QStringLiteral("The origin country, as the list shows it."));
    args.addPositionalArgument(QStringLiteral("destination"), QStringLiteral("The destination country."));
    args.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to write."));
    args.process(app);
    const QStringList names = args.positionalArguments();
    if (names.size() != 3)
        args.showHelp(2);

    QByteArray todaysRates;
    if (args.isSet(rates)) {
        QFile file(args.value(rates));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file.fileName()), qPrintable(file.errorString()));
            return 1;
        }
        todaysRates = file.readAll();
    }
    QString error;
    travamint::card::ChartData data =
        chartForPair({names[0], names[1], args.value(originRate), args.value(destinationRate),
                      !args.isSet(uncalculated), todaysRates},
                     &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (args.isSet(date))
        data.printed = QDate::fromString(args.value(date), Qt::ISODate);
    if (args.isSet(fee)) {
        const travamint::FeeReading reading = travamint::readFee(args.value(fee));
        if (!reading.fee) {
            std::fprintf(stderr, "%s\n", qPrintable(reading.reason));
            return 1;
        }
        data.fee = *reading.fee;
    }

    if (args.isSet(picture)) {
        QString reason;
        if (!travamint::card::writeChartPicture(travamint::card::chartPicture(data), names[2], &reason)) {
            std::fprintf(stderr, "%s\n", qPrintable(reason));
            return 1;
        }
        return 0;
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(names[2]);
    printer.setPageSize(QPageSize(QPageSize::A4));
    travamint::card::renderChart(&printer, data);
    // Where the card lies, in millimetres from the paper's corner, for cutting a picture out of the page.
    const QRectF card = travamint::card::placeCard(printer.pageLayout()).onPaper;
    std::printf("%.2f %.2f %.2f %.2f\n", card.x(), card.y(), card.width(), card.height());
    return 0;
}
