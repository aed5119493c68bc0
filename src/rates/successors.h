// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <span>

namespace travamint::rates {

// A catalogue currency that has gone since the catalogue's figures were taken, and the one used
// in its place today, with the chain of conversions already multiplied out.
struct Successor {
    QStringView from;       // the catalogue's code: "DEM"
    QStringView country;    // the one key of the entry this row is for, or empty for all of them
    QStringView unitOf;     // the ISO code of the unit the catalogue's rate is in: "DEM"; "BGN" for BGL
    QStringView code;       // the code in use today: "EUR"
    double factor;          // units of unitOf per 1 unit of code: 1.95583
    QStringView factorText; // the factor as the law writes it, in English: "1.95583", "1,000,000"
    int year;               // since when code is the currency in use
    QStringView source;     // the legal act or the issuing bank that fixed the factor
};

// Today's currency as a side shows it. For a successor that the catalogue has (EUR, USD, AWG) the unit
// line and name are the catalogue's, so that Germany and the European Union read alike.
struct TodaysCurrency {
    QStringView code;     // "EUR"
    QStringView unitLine; // "1 Euro = 100 euro-cents"
    QStringView name;     // "Euro Dollars"
    QStringView noun;     // for the note, after "the": "euro", "Turkish lira"
};

// The successor of a catalogue code for a country (one of the entry's keys), or nullptr when the
// currency is in use today or no fixed factor leads from it to today's (Zimbabwe's dollars).
const Successor *successorOf(QStringView catalogueCode, QStringView country);

// Every row, the rows for one country of an entry before the entry's general row.
std::span<const Successor> successors();

// The texts of a currency that is some row's code; nullptr for any other code.
const TodaysCurrency *todaysCurrency(QStringView code);

// Whether the program has any use for a code's rate: a catalogue code, or a code of the successor
// table (today's currency or the unit a catalogue rate is in). Takes upper case only.
bool programUses(QStringView code);

} // namespace travamint::rates
