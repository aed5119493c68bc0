// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ratesinsight.h"

#include "core/carddate.h"
#include "core/numbers.h"

#include <QCoreApplication>

namespace travamint {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RatesInSight)

public:
    static QString builtInRates() { return tr("Built-in rates of mid-2001"); }
    static QString builtInShortRates() { return tr("Built-in rates"); }
    // Each publisher in a sentence of its own, with the rates' age when they are out of date, and its
    // name alone where room is short.
    static QString brought(const RatesInUse &inUse, const QString &day)
    {
        switch (inUse.publisher) {
        case RatesInUse::Ecb:
            //: %1 is the day of the rates, "18 Dec 2026"
            return tr("ECB rates of %1").arg(day);
        case RatesInUse::CurrencyApi:
            //: %1 is the day of the rates, "18 Dec 2026"
            return tr("currency-api rates of %1").arg(day);
        case RatesInUse::Host:
            //: %1 is the host of the service that published the rates, "exchangerate-api.com"; %2 their day
            return tr("%1 rates of %2").arg(inUse.name, day);
        case RatesInUse::Base:
        case RatesInUse::BuiltIn:
            break;
        }
        //: %1 is the code of the currency the file counts its rates in, "EUR"; %2 the day of the rates
        return tr("%1-based rates of %2").arg(inUse.name, day);
    }
    static QString broughtAged(const RatesInUse &inUse, const QString &day, const QString &age)
    {
        switch (inUse.publisher) {
        case RatesInUse::Ecb:
            //: %1 is the day of the rates, "18 Dec 2026"; %2 how old they are, "16 days old"
            return tr("ECB rates of %1, %2").arg(day, age);
        case RatesInUse::CurrencyApi:
            //: %1 is the day of the rates, "18 Dec 2026"; %2 how old they are, "16 days old"
            return tr("currency-api rates of %1, %2").arg(day, age);
        case RatesInUse::Host:
            //: %1 is the host of the service that published the rates, "exchangerate-api.com"; %2 their
            //: day, "18 Dec 2026"; %3 how old they are, "16 days old"
            return tr("%1 rates of %2, %3").arg(inUse.name, day, age);
        case RatesInUse::Base:
        case RatesInUse::BuiltIn:
            break;
        }
        //: %1 is the code of the currency the file counts its rates in, "EUR"; %2 the day of the rates,
        //: "18 Dec 2026"; %3 how old they are, "16 days old"
        return tr("%1-based rates of %2, %3").arg(inUse.name, day, age);
    }
    static QString named(const RatesInUse &inUse)
    {
        switch (inUse.publisher) {
        case RatesInUse::Ecb:
            return tr("ECB");
        case RatesInUse::CurrencyApi:
            return tr("currency-api");
        case RatesInUse::Host:
            return inUse.name;
        case RatesInUse::Base:
        case RatesInUse::BuiltIn:
            break;
        }
        //: %1 is the code of the currency the file counts its rates in, "EUR"
        return tr("%1-based rates").arg(inUse.name);
    }
    // Short of room, a terse label rather than a sentence: "currency-api, 2 Jan 2027", and once out of
    // date "ECB, 16 days old".
    static QString shortDated(const QString &named, const QString &day)
    {
        //: The rates in use in the fewest words: %1 names them, "ECB"; %2 is their day, "2 Jan 2027"
        return tr("%1, %2", "rates and their day").arg(named, day);
    }
    static QString shortAged(const QString &named, const QString &age)
    {
        //: The rates in use in the fewest words: %1 names them, "ECB"; %2 is how old they are, "16 days old"
        return tr("%1, %2", "rates and their age").arg(named, age);
    }
    // A side with its mark: "Japan: your rate", and short of room "Japan: typed".
    static QString side(const QString &country, RateFrom from, const QString &sourceLine)
    {
        switch (from) {
        case RateFrom::Brought:
            //: %1 is a country; %2 where its rate came from, "ECB, 18 Dec 2026"
            return tr("%1: %2").arg(country, sourceLine);
        case RateFrom::Typed:
            //: %1 is a country, whose rate box holds a rate typed there
            return tr("%1: your rate").arg(country);
        case RateFrom::NoRate:
            //: %1 is a country, whose rate box is empty
            return tr("%1: no rate").arg(country);
        case RateFrom::BuiltIn:
            break;
        }
        //: %1 is a country, whose rate is the program's own
        return tr("%1: built-in rate (mid-2001)").arg(country);
    }
    static QString shortSide(const QString &country, RateFrom from, const QString &sourceLine)
    {
        if (from == RateFrom::BuiltIn)
            //: In few words: %1 is a country, whose rate is the program's own
            return tr("%1: built-in").arg(country);
        if (from == RateFrom::Typed)
            //: In few words: %1 is a country, whose rate box holds a rate typed there
            return tr("%1: typed").arg(country);
        return side(country, from, sourceLine);
    }
    static QString joined(const QString &first, const QString &next)
    {
        //: Between the items of a list: the rates in use, then each country whose rate is not of them
        return tr("%1; %2").arg(first, next);
    }

    // The age's words, by its unit and how near the count it is.
    enum class Near { Just, Over, Almost };
    static QString days(int n) { return tr("%n days old", nullptr, n); }
    static QString months(Near near, int n)
    {
        return near == Near::Over     ? tr("over %n months old", nullptr, n)
               : near == Near::Almost ? tr("almost %n months old", nullptr, n)
                                      : tr("%n months old", nullptr, n);
    }
    // A count of one has words of its own ("a year old"): the source texts of the plurals then read
    // right in English without a catalogue, as no other count of them is ever one.
    static QString years(Near near, int n)
    {
        if (n == 1)
            return near == Near::Over     ? tr("over a year old")
                   : near == Near::Almost ? tr("almost a year old")
                                          : tr("a year old");
        return near == Near::Over     ? tr("over %n years old", nullptr, n)
               : near == Near::Almost ? tr("almost %n years old", nullptr, n)
                                      : tr("%n years old", nullptr, n);
    }
};

// tr() picks the plural form by the count and writes the count in ASCII digits; it is then written
// as every count is, in the digits of the locale's figures.
QString inLocaleDigits(QString sentence, int n, const QLocale &locale)
{
    const QString ascii = QString::number(n);
    if (const qsizetype at = sentence.indexOf(ascii); at >= 0)
        sentence.replace(at, ascii.size(), figureText(n, locale));
    return sentence;
}

// Whole calendar months from day to today.
int wholeMonths(const QDate &day, const QDate &today)
{
    int months = (today.year() - day.year()) * 12 + today.month() - day.month();
    if (day.addMonths(months) > today)
        --months;
    return months;
}

// Arabic-Indic digits take the direction of what surrounds them: an age in them after a day in them,
// ", " between, would read right to left ("١٦ ,٢٠٢٦"). A left-to-right mark before the age keeps the
// order as written.
QString afterADay(const QString &age)
{
    return !age.isEmpty() && age.front().direction() == QChar::DirAN ? QChar(0x200E) + age : age;
}

// The rates, then each side that is not of them.
QString joinedNamed(QString text, const std::array<QString, 2> &sides, const std::array<bool, 2> &named)
{
    for (std::size_t s = 0; s < sides.size(); ++s)
        if (named[s] && !sides[s].isEmpty())
            text = Texts::joined(text, sides[s]);
    return text;
}

} // namespace

RateFrom rateFrom(const QString &boxText, bool asPicked, const QString &sourceLine)
{
    if (boxText.isEmpty())
        return RateFrom::NoRate;
    if (!asPicked)
        return RateFrom::Typed;
    return sourceLine.isEmpty() ? RateFrom::BuiltIn : RateFrom::Brought;
}

QString rateMark(RateFrom from, const QString &sourceLine)
{
    switch (from) {
    case RateFrom::Brought:
        return sourceLine;
    case RateFrom::Typed:
        return QStringLiteral("your rate");
    case RateFrom::NoRate:
        return QStringLiteral("no rate");
    case RateFrom::BuiltIn:
        break;
    }
    return QStringLiteral("built-in rate (mid-2001)");
}

QString ratesAge(const QDate &day, const QDate &today, const QLocale &locale)
{
    if (!day.isValid() || !today.isValid() || day.daysTo(today) <= StaleAfterDays)
        return {};
    using Near = Texts::Near;
    const int months = wholeMonths(day, today);
    // Under two months a count of days still reads at a glance.
    if (months < 2)
        return inLocaleDigits(Texts::days(int(day.daysTo(today))), int(day.daysTo(today)), locale);
    // Past a quarter of the next unit it is "over", past three quarters "almost" the next.
    if (months < 12) {
        const qint64 rest = day.addMonths(months).daysTo(today);
        if (rest >= 23)
            return months + 1 == 12 ? inLocaleDigits(Texts::years(Near::Almost, 1), 1, locale)
                                    : inLocaleDigits(Texts::months(Near::Almost, months + 1), months + 1, locale);
        return inLocaleDigits(Texts::months(rest >= 8 ? Near::Over : Near::Just, months), months, locale);
    }
    const int years = months / 12;
    const int rest = months % 12;
    if (rest >= 9)
        return inLocaleDigits(Texts::years(Near::Almost, years + 1), years + 1, locale);
    return inLocaleDigits(Texts::years(rest >= 3 ? Near::Over : Near::Just, years), years, locale);
}

QString RatesInSight::line() const
{
    return joinedNamed(rates, sides, named);
}

QString RatesInSight::shortLine() const
{
    return joinedNamed(shortRates, shortSides, named);
}

QString RatesInSight::briefLine() const
{
    return named[0] || named[1] ? joinedNamed(briefRates, shortSides, named) : shortLine();
}

RatesInSight ratesInSight(const RatesInUse &inUse, const QDate &today, const std::array<SideInSight, 2> &sides,
                          const QLocale &locale)
{
    RatesInSight sight;
    const bool brought = inUse.publisher != RatesInUse::BuiltIn;
    if (brought) {
        const QString day = cardDate(inUse.day, locale);
        sight.rates = Texts::brought(inUse, day);
        sight.shortRates = Texts::shortDated(Texts::named(inUse), day);
        sight.briefRates = Texts::named(inUse);
        // Short of room, the age says more than the day it follows from.
        if (const QString age = ratesAge(inUse.day, today, locale); !age.isEmpty()) {
            sight.rates = Texts::broughtAged(inUse, day, afterADay(age));
            sight.shortRates = Texts::shortAged(Texts::named(inUse), age);
        }
    } else {
        sight.rates = Texts::builtInRates();
        sight.shortRates = Texts::builtInShortRates();
        sight.briefRates = sight.shortRates;
    }
    for (std::size_t s = 0; s < sides.size(); ++s) {
        const SideInSight &side = sides[s];
        if (side.country.isEmpty())
            continue;
        sight.sides[s] = Texts::side(side.country, side.from, side.sourceLine);
        // The menu bar leaves little room: the fewest words that still tell the three apart.
        sight.shortSides[s] = Texts::shortSide(side.country, side.from, side.sourceLine);
        sight.named[s] = side.from != (brought ? RateFrom::Brought : RateFrom::BuiltIn);
    }
    return sight;
}

QString ratesInSightNews(const RatesInSight &before, const RatesInSight &after)
{
    if (before.rates != after.rates)
        return after.line();
    QString news;
    for (std::size_t s = 0; s < after.sides.size(); ++s) {
        if (before.sides[s] == after.sides[s] || after.sides[s].isEmpty() || !(before.named[s] || after.named[s]))
            continue;
        news = news.isEmpty() ? after.sides[s] : Texts::joined(news, after.sides[s]);
    }
    return news;
}

} // namespace travamint
