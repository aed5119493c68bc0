// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rateformat.h"

#include "core/numbers.h"

#include <cmath>

namespace travamint {

namespace {

// Decimals of the shortest text that reads back as the same double.
int decimalsOf(double value)
{
    const QString shortest = QString::number(value, 'f', QLocale::FloatingPointShortest);
    const qsizetype dot = shortest.indexOf(u'.');
    return dot < 0 ? 0 : int(shortest.size() - dot - 1);
}

// The whole part comes from formatNumber, so that the chart groups and writes digits like the table;
// the further decimals are written in the locale's figure digits.
QString withDecimals(double value, int decimals, const QLocale &locale)
{
    const QString ascii = QString::number(std::fabs(value), 'f', decimals); // rounded once, carry included
    const qsizetype dot = ascii.indexOf(u'.');
    const double whole = ascii.left(dot).toDouble();
    // "3.00" less its two decimals is the grouped whole part with the decimal sign.
    QString text = formatNumber(whole, NumberPattern::Money, locale).chopped(2);
    if (dot < 0)
        text.chop(locale.decimalPoint().size());
    else
        for (QChar digit : ascii.mid(dot + 1))
            text += figureText(digit.digitValue(), locale);
    if (value < 0)
        text.prepend(locale.negativeSign());
    return text;
}

// A value below one in so many significant digits, written out in full as every figure on the card
// is: "0.02568", "0.000001707", "0.00000000001852". The usable rates keep it within two dozen decimals.
QString significant(double value, int digits, const QLocale &locale)
{
    const int decimals = digits - 1 - int(std::floor(std::log10(std::fabs(value))));
    return withDecimals(value, decimals, locale);
}

} // namespace

QString formatEquivalent(double value, Equivalents equivalents, const QLocale &locale)
{
    if (equivalents == Equivalents::SignificantBelowOne && value != 0 && std::fabs(value) < 1)
        return significant(value, 3, locale);
    return formatNumber(value, NumberPattern::Money, locale);
}

QString formatRate(double rate, const QLocale &locale)
{
    if (!std::isfinite(rate))
        return {};
    return withDecimals(rate, decimalsOf(rate), locale);
}

QString formatDirectRate(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return {};
    const double size = std::fabs(value);
    if (size >= 1 || size == 0)
        return formatNumber(value, NumberPattern::Money, locale);
    return significant(value, 4, locale);
}

} // namespace travamint
