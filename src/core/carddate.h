// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace travamint {

// A day as the card writes it, the day it was printed as the day of today's rates: "18 Dec 2026", in
// the locale's figure digits like every figure of the card ("١٨ Dec ٢٠٢٦" under ar_EG), the month in the
// card's English, as its other words. Empty for no day.
QString cardDate(const QDate &date, const QLocale &locale = QLocale());

// A year in the locale's figure digits and never grouped: "2002", "٢٠٠٢".
QString yearText(int year, const QLocale &locale = QLocale());

} // namespace travamint
