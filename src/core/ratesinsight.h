// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the rates in use come from, in words: the mark each side's rate carries on the card and in
// the main window, the rates' age, and the one line the main window keeps in sight.


#include <QDate>
#include <QLocale>
#include <QString>

#include <array>

namespace travamint {

// Rates more than this many days older than today are called out of date.
inline constexpr int StaleAfterDays = 3;

// What a side's rate is.
enum class RateFrom {
    BuiltIn, // the catalogue's, of mid-2001
    Brought, // from rates brought in: a file or a fetch
    Typed,   // typed into the box
    NoRate,  // the box is empty
};

// A side's rate by its box: the box's text, whether that is still the rate its pick put there, and
// where that rate came from ("ECB, 18 Dec 2026"; empty for the built-in one).
RateFrom rateFrom(const QString &boxText, bool asPicked, const QString &sourceLine);

// A side's rate as the card marks it, in the card's English: "built-in rate (mid-2001)", the source
// line, "your rate" or "no rate". The window says the same in sentences of its own.
QString rateMark(RateFrom from, const QString &sourceLine);

// How old rates for `day` are on `today`, read at a glance: "16 days old", "5 months old",
// "almost 10 years old", in the locale's digits. Empty while they are no more than StaleAfterDays old.
QString ratesAge(const QDate &day, const QDate &today, const QLocale &locale = QLocale());

// The rates in use: the built-in ones, or who published those brought in, and their day.
struct RatesInUse {
    enum Publisher { BuiltIn, Ecb, CurrencyApi, Host, Base } publisher = BuiltIn;
    QString name; // the host of a Host, the code counted in of a Base: "exchangerate-api.com", "EUR"
    QDate day;
};

// One side as the main window shows it.
struct SideInSight {
    QString country; // empty when not picked
    RateFrom from = RateFrom::BuiltIn;
    QString sourceLine; // of a rate brought in
};

// What the main window keeps in sight, and what it tells a screen reader when that changes.
struct RatesInSight {
    QString rates; // "ECB rates of 18 Dec 2026, 16 days old", "Built-in rates of mid-2001"
    // Each picked side with its mark, "Japan: your rate"; empty for a side not picked.
    std::array<QString, 2> sides;
    // The sides whose rate is not of the rates in use, which the line names.
    std::array<bool, 2> named{};
    // The same in fewer words, for a line in little room: "ECB, 16 days old", "ECB, 2 Jan 2027",
    // "Egypt: built-in".
    QString shortRates;
    std::array<QString, 2> shortSides;
    // Fewer still, for a line that must yet name a side: "ECB".
    QString briefRates;

    // The rates, then each side named: "ECB rates of 18 Dec 2026; Egypt: built-in rate (mid-2001)".
    QString line() const;
    // "ECB, 16 days old; Egypt: built-in".
    QString shortLine() const;
    // "ECB; Egypt: built-in"; the same as shortLine() where nothing is named, as the rates alone
    // then fit in their short form.
    QString briefLine() const;
};

// Origin first, then destination.
RatesInSight ratesInSight(const RatesInUse &inUse, const QDate &today, const std::array<SideInSight, 2> &sides,
                          const QLocale &locale = QLocale());

// What changed from before to after, as a screen reader is told it: the whole line when the rates
// changed, else each side whose mark changed and that the line names or named ("Japan: your rate",
// and back, "Japan: ECB, 18 Dec 2026"). Empty when nothing did.
QString ratesInSightNews(const RatesInSight &before, const RatesInSight &after);

} // namespace travamint
