// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QStringView>

#include <span>

namespace travamint::rates {

// A day as the table writes it; {} for none.
struct TableDay {
    int year = 0;
    int month = 0;
    int day = 0;

    QDate date() const { return year ? QDate(year, month, day) : QDate(); }
};

// A catalogue currency that has gone since the catalogue's figures were taken, and the one used
// in its place today, with the chain of conversions already multiplied out. Also a key the
// catalogue filed under a currency its country never paid in (American Samoa-ESP).
struct Successor {
    QStringView from;       // the catalogue's code: "DEM"
    QStringView country;    // the one key of the entry this row is for, or empty for all of them
    QStringView unitOf;     // the ISO code of the unit the catalogue's rate is in: "DEM"; "BGN" for BGL
    QStringView code;       // the code in use today: "EUR"
    double factor;          // units of unitOf per 1 unit of code: 1.95583; 0 where none was fixed
    QStringView factorText; // the factor as the law writes it, in English: "1.95583", "1,000,000"; or empty
    TableDay since;         // the changeover: a rate of this day or later is one of code; {} for always
    QStringView source;     // the legal act or the issuing bank that made the change

    bool hasFactor() const { return factor > 0; }
    // Whether a rate of that day is one of code rather than of the old currency.
    bool appliesOn(QDate rateDay) const { return !since.year || rateDay >= since.date(); }
};

// Today's currency as a side shows it. For a successor that the catalogue has (EUR, USD, AWG) the unit
// line and name are the catalogue's, so that Germany and the European Union read alike.
struct TodaysCurrency {
    QStringView code;     // "EUR"
    QStringView unitLine; // "1 Euro = 100 euro-cents"
    QStringView name;     // "Euro Dollars"
    QStringView noun;     // for the note, after "the": "euro", "Turkish lira"
};

// The successor of a catalogue code for a country (one of the entry's keys), whatever the day, or
// nullptr when the currency is in use today. With no country, the row for all of the entry's keys.
const Successor *successorOf(QStringView catalogueCode, QStringView country);

// Every row, the rows for one country of an entry before the entry's general row.
std::span<const Successor> successors();

// The texts of a currency that is some row's code; nullptr for any other code.
const TodaysCurrency *todaysCurrency(QStringView code);

// Whether the program has any use for a code's rate: a catalogue code, or a code of the successor
// table (today's currency or the unit a catalogue rate is in). Takes upper case only.
bool programUses(QStringView code);

} // namespace travamint::rates
