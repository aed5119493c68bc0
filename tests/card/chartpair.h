// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/printchart.h"
#include "pairrequest.h"

#include <QLocale>
#include <QString>

// The same, printed on a fixed day (18 Dec 2026); an error is a warning, which fails the test.
travamint::card::ChartData datedChart(const PairRequest &request);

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
