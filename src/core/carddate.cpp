// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/carddate.h"

#include "core/numbers.h"

namespace travamint {

QString yearText(int year, const QLocale &locale)
{
    // A year is no amount: "2026", never "2,026".
    QLocale digits = locale;
    digits.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return inFigureDigits(digits.toString(year), locale);
}

QString cardDate(const QDate &date, const QLocale &locale)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1 %2 %3")
        .arg(figureText(date.day(), locale), QLocale::c().monthName(date.month(), QLocale::ShortFormat),
             yearText(date.year(), locale));
}

} // namespace travamint
