// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartpair.h"

#include <QDate>
#include <QtGlobal>

// Builds the chart data the card tests lay out and print, pinned to one day so that texts and file
// names carrying the date compare exactly, and supplies the pairs and locales that tests cross
// into rows.
travamint::card::ChartData datedChart(const PairRequest &request)
{
    QString error;
    travamint::card::ChartData data = chartForPair(request, &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    // Set after chartForPair returns, so it overrides the day in the data whatever the pair.
    data.printed = QDate(2026, 12, 18);
    return data;
}

QList<ChartCase> chartCases()
{
    return {
        {"UAE to Albania", "United Arab Emirates", "Albania", ""},
        {"Albania to UAE", "Albania", "United Arab Emirates", ""},
        {"Turkey to Germany", "Turkey", "Germany", ""},
        {"Gold to United States", "Gold", "United States", ""},
        {"United States to Gold", "United States", "Gold", ""},
        {"longest names", "Curacao", "Trinidad & Tobago", ""},
        {"typed rate", "United Arab Emirates", "Albania", "150P5"},
    };
}

QStringList chartCaseLocales()
{
    return {QStringLiteral("en_US"), QStringLiteral("de_DE")};
}
