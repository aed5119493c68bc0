// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/carddate.h"

namespace travamint::card {

// Gives day, English short month and year, such as "5 Mar 2026", with numbers in the locale's
// digits; an invalid date gives an empty string.
QString cardDate(const QDate &date, const QLocale &locale)
{
    if (!date.isValid())
        return {};
    // A year is no amount: "2026", never "2,026".
    QLocale digits = locale;
    // OR-ing keeps the locale's other number options.
    digits.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return QStringLiteral("%1 %2 %3")
        .arg(digits.toString(date.day()), QLocale::c().monthName(date.month(), QLocale::ShortFormat),
             digits.toString(date.year()));
}

} // namespace travamint::card
