// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace travamint {

// Reads the whole text as one number under the given locale: blanks around it, a sign, the locale's
// digits or ASCII digits, the locale's group separator in the places the locale puts it (the apostrophe
// and the spaces in each of the forms people type), the locale's decimal separator and an exponent.
// Where neither separator is "." or "," (ar_EG, fa_IR), a text with "." and "," in their place, grouped
// in threes, is read too ("3.75", "1,270,000"); one text never mixes the two forms.
// Empty text, blanks only, misplaced groups, trailing junk, "inf", "nan" and overflow are not numeric.
std::optional<double> ParseStrictNumber(QStringView text, const QLocale &locale = QLocale());

// A text whose only separator is one "." or "," group separator before exactly three digits, such as
// "8.268" under de_DE or "1,270" under en_US, ar_EG and fa_IR: someone used to the other convention
// means a number a thousand times smaller, so no such text is taken as a rate.
bool hasAmbiguousGroup(QStringView text, const QLocale &locale = QLocale());

enum class NumberPattern {
    Grouped, // "###,###": grouped whole number, empty for 0
    Money,   // "###,##0.00": grouped, at least one integer digit, two decimals
};

// The digits figures are written in under a locale: its own, or 0–9 where no installed face draws its own
// (the window decides, as the core knows no fonts), always with the locale's separators and grouping.
// The choice holds for every locale that writes the same digits; ParseStrictNumber reads both.
enum class FigureDigits { Locale, Latin };
void setFigureDigits(const QLocale &locale, FigureDigits digits);
FigureDigits figureDigits(const QLocale &locale = QLocale());

// The text with the locale's digits in the digits its figures are written in: for a figure Qt writes.
QString inFigureDigits(const QString &text, const QLocale &locale = QLocale());

// A whole number as the locale writes it, in its figures' digits: "1" in "1 USD = ...", a count.
QString figureText(qint64 value, const QLocale &locale = QLocale());

// Formats with the locale's figure digits and its group and decimal separators; groups under every locale, C
// included, and four-digit numbers too ("9.000" under es_ES, beside "10.000"). Infinities and NaN give
// the empty text.
QString formatNumber(double value, NumberPattern pattern, const QLocale &locale = QLocale());

// A catalogue rate (always ASCII digits and ".") in the form the user reads and types under the locale:
// the locale's figure digits and decimal separator, no grouping ("\u0663\u066b\u0666\u0667\u0662\u0667" under ar_EG).
QString localeRateText(QStringView catalogueRate, const QLocale &locale = QLocale());

} // namespace travamint
