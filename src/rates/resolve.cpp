// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/resolve.h"

#include "rates/successors.h"
#include "core/calculate.h"
#include "core/carddate.h"
#include "core/numbers.h"

#include <cmath>
#include <utility>

namespace travamint::rates {

namespace {

// The factor as the law writes it ("1,000,000", "1.95583") in the reader's own number form, as every
// other figure: "1.000.000" and "1,95583" under German settings, where "1.95583" would read as more
// than a hundred thousand.
QString localeFactor(QStringView lawText)
{
    QString plain = lawText.toString();
    plain.remove(u',');
    const qsizetype point = plain.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(plain.size() - point - 1);
    return inFigureDigits(QLocale().toString(plain.toDouble(), 'f', decimals));
}

// The one key that names two countries, which went two ways: Serbia kept the dinar, Montenegro
// took the euro.
constexpr QStringView SerbiaAndMontenegro = u"Montenegro & Serbia";
constexpr int MontenegroEuroYear = 2002;

// The notes and the source line stand on the card as well as in the window: kept as source texts,
// translated only for a window.
struct Notes {
    static QString text(const char *source, Wording wording) { return worded("Rates", source, wording); }

    static QString replaced(const Successor &row, const TodaysCurrency &today, QStringView country, Wording wording)
    {
        const QString year = yearText(row.since.year);
        if (country == SerbiaAndMontenegro) {
            //: %1 is the code of the Serbian dinar, "RSD"; %2 its name; %3 and %4 years
            const char *both = QT_TRANSLATE_NOOP(
                "Rates", "Serbia has used the code %1 for the %2 since %3; Montenegro has used the euro since %4");
            return text(both, wording).arg(row.code, today.noun, year, yearText(MontenegroEuroYear));
        }
        // A key filed under a currency its country never paid in.
        if (!row.since.year)
            //: %1 is a country, %2 the name of its currency, "US dollar"
            return text(QT_TRANSLATE_NOOP("Rates", "%1 uses the %2"), wording).arg(country, today.noun);
        // Where the catalogue already quoted today's unit under an older code, only the code changed.
        if (row.unitOf == row.code)
            //: %1 is a country, %2 a currency's code, %3 its name, %4 a year
            return text(QT_TRANSLATE_NOOP("Rates", "%1 has used the code %2 for the %3 since %4"), wording)
                .arg(country, row.code, today.noun, year);
        if (!row.hasFactor())
            //: %1 is a country, %2 the name of its currency, "euro"; %3 a year
            return text(QT_TRANSLATE_NOOP("Rates", "%1 has used the %2 since %3"), wording)
                .arg(country, today.noun, year);
        //: %1 is a country, %2 the name of its currency, "euro"; %3 a year; in the brackets the fixed factor
        //: from the new currency to the old: "1 EUR = 1.95583 DEM"
        return text(QT_TRANSLATE_NOOP("Rates", "%1 has used the %2 since %3 (%4 %5 = %6 %7)"), wording)
            .arg(country, today.noun, year, figureText(1), row.code, localeFactor(row.factorText), row.unitOf);
    }
    static QString source(const QString &source, const QString &date, Wording wording)
    {
        //: Where a rate came from, as the card marks it: %1 is who published it, "ECB"; %2 its day,
        //: "18 Dec 2026"
        return text(QT_TRANSLATE_NOOP("Rates", "%1, %2"), wording).arg(shownSource(source, wording), date);
    }
};

// Today's currency at a rate of the changeover day or later: its own, or else the old unit's through
// the fixed factor, as rate services still list some codes after their withdrawal. A listed code
// without a fixed factor says nothing of today's currency, nor does one that other countries still
// pay in (Ethiopia's birr floats apart from the nakfa that replaced it in Eritrea at par). Gives the
// rate with the code whose rate it is.
std::optional<std::pair<double, QString>> successorRate(const TodaysRates &rates, const Successor &row)
{
    if (const std::optional<DatedRate> today = rates.dated(row.code); today && row.appliesOn(today->day))
        return std::pair{today->perDollar, row.code.toString()};
    const bool oldGoneEverywhere = row.country.isEmpty() || successorOf(row.from, {});
    if (!row.hasFactor() || row.unitOf == row.code || !oldGoneEverywhere)
        return std::nullopt;
    const std::optional<DatedRate> old = rates.dated(row.unitOf);
    if (old && row.appliesOn(old->day) && isUsableRate(old->perDollar / row.factor))
        return std::pair{old->perDollar / row.factor, row.unitOf.toString()};
    return std::nullopt;
}

} // namespace

SideView resolveSide(const TodaysRates *rates, const catalogue::CurrencyEntry &entry, QStringView country,
                     Wording wording)
{
    SideView view{entry.CODE.toString(), entry.Currency.toString(), entry.Description.toString(), std::nullopt, {}};
    if (!rates)
        return view;
    const Successor *row = successorOf(entry.CODE, country);
    const TodaysCurrency *today = row ? todaysCurrency(row->code) : nullptr;
    if (!row || !today) {
        view.rate = rates->rate(entry.CODE);
        view.rateCode = view.code;
        return view;
    }
    if (const auto rate = successorRate(*rates, *row)) {
        view.code = today->code.toString();
        view.unitLine = today->unitLine.toString();
        view.name = today->name.toString();
        view.rate = rate->first;
        view.rateCode = rate->second;
        view.note = Notes::replaced(*row, *today, country, wording);
        return view;
    }
    // Before the changeover the old currency was still the country's: its rate of then is its own.
    if (const std::optional<DatedRate> old = rates->dated(row->unitOf); old && !row->appliesOn(old->day)) {
        view.rate = old->perDollar;
        view.rateCode = row->unitOf.toString();
        return view;
    }
    // Nothing to show today's currency at: the catalogue's stays, and says why where it has gone.
    if (row->appliesOn(rates->date))
        view.note = Notes::replaced(*row, *today, country, wording);
    return view;
}

QString rateBoxText(double rate, const QLocale &locale)
{
    if (!std::isfinite(rate) || rate <= 0)
        return {};
    constexpr int digits = 8;
    const int magnitude = int(std::floor(std::log10(rate)));
    QString text;
    if (magnitude >= digits) {
        // Whole numbers past eight digits: round away the digits beyond the eighth.
        const double unit = std::pow(10.0, magnitude - digits + 1);
        text = QString::number(std::round(rate / unit) * unit, 'f', 0);
    } else {
        // 'f' with a fixed count of decimals never switches to an exponent; the trailing zeros go.
        text = QString::number(rate, 'f', digits - 1 - magnitude);
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
    }
    return localeRateText(text, locale);
}

int coveredCurrencies(const TodaysRates &rates)
{
    int covered = 0;
    for (const catalogue::CurrencyEntry &entry : catalogue::entries()) {
        bool all = true;
        for (QStringView country : entry.Country)
            all = all && resolveSide(&rates, entry, country).rate.has_value();
        covered += all ? 1 : 0;
    }
    return covered;
}

QString sourceLine(const TodaysRates &rates, QStringView code, Wording wording)
{
    const QString key = code.toString();
    return Notes::source(rates.sourceOf.value(key, rates.source), cardDate(rates.dayOf.value(key, rates.date)),
                         wording);
}

} // namespace travamint::rates
