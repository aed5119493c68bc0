// SPDX-License-Identifier: GPL-3.0-or-later
// formatNumber with both patterns under en_US, de_DE, fr_FR and C: every text has the shape of its
// pattern in the locale's separators, and reading it back without QLocale gives the number to half a
// cent (to half a unit for the whole-number pattern).

#include "fuzzsupport.h"

#include "core/numbers.h"

#include <QRegularExpression>

using travamint::NumberPattern;

namespace {

// A grouped whole number with optional decimals, in the locale's separators.
QRegularExpression shapeOf(const QLocale &locale, bool decimals)
{
    const QString g = QRegularExpression::escape(locale.groupSeparator());
    const QString p = QRegularExpression::escape(locale.decimalPoint());
    const QString minus = QRegularExpression::escape(locale.negativeSign());
    return QRegularExpression(QStringLiteral("^(%1)?[0-9]{1,3}(%2[0-9]{3})*%3$")
                                  .arg(minus, g, decimals ? p + QStringLiteral("[0-9]{2}") : QString()));
}

// The shape for each of the table locales, in their order.
QList<QRegularExpression> shapesOf(bool decimals)
{
    QList<QRegularExpression> shapes;
    for (std::uint8_t i = 0; i < fuzz::tableLocales().size(); ++i)
        shapes.append(shapeOf(fuzz::tableLocales().at(i), decimals));
    return shapes;
}

double valueFrom(fuzz::Bytes &in, std::uint8_t mode)
{
    switch (mode % 3) {
    case 0:
        return in.rawDouble();
    case 1:
        return fuzz::plausibleNumber(in);
    default:
        // Whole and half cents, where rounding has to choose.
        return double(std::int32_t(in.u32())) / ((mode & 4) ? 200.0 : 100.0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    const std::uint8_t selector = in.u8();
    const QLocale &locale = fuzz::tableLocales().at(selector);
    const double value = valueFrom(in, selector >> 2);

    const QString money = travamint::formatNumber(value, NumberPattern::Money, locale);
    const QString whole = travamint::formatNumber(value, NumberPattern::Grouped, locale);
    const char *where = fuzz::tableLocales().name(selector);
    if (!std::isfinite(value))
        return 0;

    static const QList<QRegularExpression> moneyShapes = shapesOf(true);
    static const QList<QRegularExpression> wholeShapes = shapesOf(false);
    const qsizetype shape = fuzz::tableLocales().index(selector);

    FUZZ_CHECK(moneyShapes[shape].match(money).hasMatch(), "%s: %.17g gives \"%s\"", where, value,
               fuzz::utf8(money).c_str());
    const std::optional<double> moneyBack = fuzz::independentReading(money, locale);
    FUZZ_CHECK(moneyBack && fuzz::withinHalfCent(*moneyBack, value), "%s: %.17g gives \"%s\", read back %.17g", where,
               value, fuzz::utf8(money).c_str(), moneyBack ? *moneyBack : NAN);

    // "###,###" shows nothing for a number that rounds to 0; a half may round either way.
    if (std::fabs(value) < 0.5)
        FUZZ_CHECK(whole.isEmpty(), "%s: %.17g gives \"%s\"", where, value, fuzz::utf8(whole).c_str());
    if (std::fabs(value) <= 0.5 && whole.isEmpty())
        return 0;
    FUZZ_CHECK(wholeShapes[shape].match(whole).hasMatch(), "%s: %.17g gives \"%s\"", where, value,
               fuzz::utf8(whole).c_str());
    const std::optional<double> wholeBack = fuzz::independentReading(whole, locale);
    FUZZ_CHECK(wholeBack && std::fabs(*wholeBack - value) <= 0.5 + std::fabs(value) * 1e-15, "%s: %.17g gives \"%s\"",
               where, value, fuzz::utf8(whole).c_str());
    return 0;
}
