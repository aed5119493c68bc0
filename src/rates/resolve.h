// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a side shows once today's rates are in, and the figures of the dialog's summary.

#include "catalogue/catalogue.h"
#include "rates/todaysrates.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace travamint::rates {

struct SideView {
    QString code;     // "EUR" for Germany once today's rates are in, "DEM" without them
    QString unitLine; // "1 Euro = 100 euro-cents"
    QString name;     // "Euro Dollars"
    // Today's units per dollar, for rateBoxText; empty when the side keeps the catalogue's rate.
    std::optional<double> rate;
    // For a currency that has gone by the rates' day: "Germany has used the euro since 2002 (1 EUR =
    // 1.95583 DEM)"; empty otherwise. Given also when the rates cover neither currency.
    QString note;
    // Whose rate `rate` is: the side's own code's, its successor's, or the old unit's through the fixed
    // factor; for sourceLine().
    QString rateCode = {};
};

// The side for a catalogue entry and the country picked (one of the entry's keys). Without rates
// (nullptr) it is the catalogue's entry as it stands. With them, each rate's own day decides: a gone
// currency's side shows its successor at a successor's rate of the changeover day or later, or at
// the old unit's rate of then divided by the fixed factor where the rates list only that; before
// the changeover it keeps the catalogue's code, at the old unit's rate where the rates have one.
// Rates that give neither leave code and rate as the catalogue has them.
// The note is worded for a window, or for the card in its English.
SideView resolveSide(const TodaysRates *rates, const catalogue::CurrencyEntry &entry, QStringView country,
                     Wording wording = Wording::Shown);

// A rate as a rate box holds it: up to 8 significant digits, the locale's digits and decimal
// separator, no grouping, never an exponent. usableRate() reads it back as the value written.
QString rateBoxText(double rate, const QLocale &locale = QLocale());

// How many of the catalogue's entries the file gives a rate for, directly or through a successor,
// for every one of the entry's countries; out of catalogue::entries().size().
int coveredCurrencies(const TodaysRates &rates);

// Where a rate from the file came from, as the card marks it: the source and the rates' date,
// "ECB, 18 Dec 2026", the date in a form that reads alike in every language. With a code, the source
// and day of that code's rate, which for rates filled in from another file are that file's. Worded
// for a window, or for the card in its English.
QString sourceLine(const TodaysRates &rates, QStringView code = {}, Wording wording = Wording::Shown);

} // namespace travamint::rates
