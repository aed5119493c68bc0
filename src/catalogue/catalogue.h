// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QStringView>

#include <span>

namespace travamint::catalogue {

// One currency of the built-in catalogue. All texts are constant data compiled into the program.
struct CurrencyEntry {
    QStringView CODE;                     // three upper-case letters
    QStringView ROE;                      // the rate as quoted, always with "." as the decimal point
    QStringView Currency;                 // the unit line, e.g. "1 Dirham = 100 Fils"
    QStringView Description;              // the currency's name, e.g. "UAE Dirhams"
    std::span<const QStringView> Country; // the keys, in lookup order
    // ROE is quoted the other way round: US dollars per unit, as the precious metals are priced.
    bool dollarsPerUnit = false;
};

// The entry's rate as units per 1 US dollar, with "." as the decimal point: ROE itself, or for a
// price in dollars per unit its reciprocal to six significant digits (Gold "258.736": "0.00386494").
QString ratePerDollar(const CurrencyEntry &entry);

// The 179 entries, in ascending CODE order.
std::span<const CurrencyEntry> entries();

// Exact, case-sensitive match on a key; nullptr when nothing matches.
const CurrencyEntry *lookup(QStringView country);

// The 263 keys in ascending alphabetical order, as the country lists show them.
const QStringList &countryNames();

} // namespace travamint::catalogue
