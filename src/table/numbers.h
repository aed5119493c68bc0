#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace travamint {

// Reads the number at the start of a text, always with "." as the decimal point, after removing
// blanks, tabs and line feeds. Understands E/D exponents and the "&H"/"&O" prefixes. Never fails:
// a text with no leading number, or one whose number overflows a double, reads as 0.
double ParseLeadingNumber(QStringView text);

// Reads the whole text as one number under the given locale; blanks around it are allowed.
// Empty text, blanks only, trailing junk, "inf", "nan" and overflow are not numeric.
std::optional<double> ParseStrictNumber(QStringView text, const QLocale &locale = QLocale());

enum class NumberPattern {
    Grouped,    // "###,###": grouped whole number, empty for 0
    Money,      // "###,##0.00": grouped, at least one integer digit, two decimals
    LargeMoney, // "###,###,##0.00": the same text as Money
};

// Formats with the locale's group and decimal separators; groups under every locale, C included.
// Infinities and NaN give the empty text.
QString formatNumber(double value, NumberPattern pattern, const QLocale &locale = QLocale());

// A catalogue rate (always with ".") in the form the user reads and types under the locale.
QString localeRateText(QStringView catalogueRate, const QLocale &locale = QLocale());

} // namespace travamint
