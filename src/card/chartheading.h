// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "card/chartlayout.h"
#include "card/decisions/chartpanels.h"

#include <QString>

// The parts of a panel's layout that the heading and the table share, and the heading's steps.
namespace travamint::card {

class ChartMeasure;

// The chart's own texts, in English whatever the desktop's language: the card is read at a border
// or an exchange desk anywhere, and is laid out for these words. The names it shows are the
// catalogue's.
struct ChartTexts {
    const QString arrow = QStringLiteral(" \u2192 ");
    const QString notChosen = QStringLiteral("not chosen yet");
    const QString rateLine = QStringLiteral("%1 USD = %2 %3"); // one, in the locale's digits, like the figures
    const QString perDollar = QStringLiteral("Every rate here is per US dollar"); // a dollar side's line
    const QString noRate = QStringLiteral("no rate");
    const QString direct = QStringLiteral("%1 %2 = %3 %4");
    // The direct rate with the fee, the way the panel reads: "1 EUR buys 178.05 JPY after a 2.5 % fee
    // (182.50 before)". A no-break space keeps the fee with its sign where the line breaks.
    const QString buysAfterFee = QStringLiteral("%1 %2 buys %3 %4 after a %5\u00a0% fee (%6 before)");
    const QString costsAfterFee = QStringLiteral("%1 %2 costs %3 %4 after a %5\u00a0% fee (%6 before)");
    const QString feeIncluded = QStringLiteral("Figures include a %1\u00a0% fee");
    const QString printed = QStringLiteral("Printed %1");
    const QString notCalculated = QStringLiteral("Equivalents not calculated yet");
    const QString refused = QStringLiteral("These rates give figures too large to chart this way round.");
};

// One panel's direction: its sides in reading order and what the core made of them.
struct PanelDirection {
    const ChartSide &from;
    const ChartSide &to;
    QColor fromColour;
    QColor toColour;
    ChartPanel panel;
    FeeWay way = FeeWay::Buys; // how a fee counts on the panel's figures
};

// Typed text is drawn as it stands; only control characters would upset a one-line layout.
QString plainText(QString s);

QString codeOf(const ChartSide &side);

// Whether the side's country has been picked.
bool chosen(const ChartSide &side);

// A panel's heading, laid out one step at a time from the top of the panel's inner area. Each step
// appends its parts and returns the top of the line after them.
class ChartHeading {
public:
    ChartHeading(const ChartMeasure &m, const ChartTexts &texts, const PanelDirection &dir, const QRectF &inner)
        : m(m), texts(texts), dir(dir), inner(inner)
    {
    }

    double codes(double y, const QDate &printed); // the codes with the arrow, and the date at the right
    double countries(double y);                   // the countries picked
    double names(double y);                       // the currencies' names
    double rates(double y);                       // both rates, each with where it came from
    double notes(double y);                       // what a country uses today in place of its old currency
    double fee(double y);                         // the fee the figures allow for, where one is charged
    double direct(double y);                      // the direct rate, or why there are no equivalents

    QList<ChartPart> parts;

private:
    double put(ChartPart::Role role, const QString &text, const QFont &font, const QColor &colour, double baseline,
               Qt::Alignment align = Qt::AlignLeft);
    // text across the panel on two lines at most, from points down to floor, each line whole.
    double putWrapped(ChartPart::Role role, const QString &text, double points, double floor, bool bold,
                      const QColor &colour, double y);

    const ChartMeasure &m;
    const ChartTexts &texts;
    const PanelDirection &dir;
    const QRectF inner;
};

} // namespace travamint::card
