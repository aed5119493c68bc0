// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace travamint {

// How equivalents are written: as in the table, or the small ones in full.
enum class Equivalents {
    AsTable,             // exactly as the table writes them, "0.00" included
    SignificantBelowOne, // as the table from 1 up, and below it in three significant digits ("0.00386")
};

// An equivalent as a panel of that kind writes it.
QString formatEquivalent(double value, Equivalents equivalents, const QLocale &locale = QLocale());

// A rate per US dollar as the table writes numbers: grouped, in the locale's digits and signs, with as
// many decimals as the rate carries ("3.6727", "1,270,000", "0.000000001"), never with an exponent.
QString formatRate(double rate, const QLocale &locale = QLocale());

// One unit of a currency in another: two decimals like the table from 1 up, and four significant
// digits below, where two decimals would say little or nothing ("0.02568", "0.00000000001852").
QString formatDirectRate(double value, const QLocale &locale = QLocale());

} // namespace travamint
