// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/printchart.h"

#include <QLocale>
#include <QString>

// One pair as a traveller would chart it: picked in the real main window, the rates typed in where
// given, Calculate chosen unless told otherwise.
struct PairRequest {
    QString origin; // left unpicked when empty
    QString destination;
    QString originRate;      // typed into the origin box when not empty
    QString destinationRate; // likewise for the destination box
    bool calculate = true;
    QByteArray todaysRates = {}; // a rates file brought in before the picks, when not empty
};

namespace travamint::app {
class frmconvertDemo;
}

// Picks the pair in a main window, types the rates and chooses Calculate, as the request says; false
// when a country is not in the lists.
bool requestPair(travamint::app::frmconvertDemo &window, const PairRequest &request);

// What Print would hand to the chart for the pair, under the default locale as it stands. On failure
// (a country not in the lists, a message from Calculate) the error says why.
travamint::card::ChartData chartForPair(const PairRequest &request, QString *error);

// The same, printed on a fixed day (18 Dec 2026); an error is a warning, which fails the test.
travamint::card::ChartData datedChart(const PairRequest &request);

// Sets the default locale for the life of a test row.
struct DefaultLocale {
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(QLocale::system()); }
};

// Every text of a panel's layout: the heading's, the note's, and with a table its codes over the
// columns, then its 80 figures row by row.
QList<travamint::card::ChartText> textsOf(const travamint::card::PanelLayout &panel);

// The pairs the card is printed and pictured with in the tests, under each of chartCaseLocales(): a
// low and a high rate each way round, the longest figures, a metal each way, the longest names and a
// typed rate.
struct ChartCase {
    const char *name;
    QString origin;
    QString destination;
    QString typedDestinationRate; // "P" is the locale's decimal point
};
QList<ChartCase> chartCases();
QStringList chartCaseLocales();
