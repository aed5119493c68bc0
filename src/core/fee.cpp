// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fee.h"

#include "core/numbers.h"

#include <QCoreApplication>

#include <cmath>

namespace travamint {

namespace {

// Every reason a fee is refused, in one place.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Fee)

public:
    static QString notANumber(const QLocale &locale)
    {
        //: %1 is a fee as the user's number form writes it, "2.5"
        return tr("Type the fee as a number, such as %1.").arg(feeText(Fee{250}, locale));
    }
    static QString ambiguous(const QLocale &locale)
    {
        //: %1 is the user's decimal separator, "."; %2 a fee written with it, "2.5"
        return tr("Type the fee with %1 before its decimals, such as %2.")
            .arg(locale.decimalPoint(), feeText(Fee{250}, locale));
    }
    static QString negative() { return tr("A fee cannot be negative."); }
    static QString tooLarge(const QLocale &locale)
    {
        //: %1 is the largest fee, in per cent
        return tr("A fee can be at most %1 %.").arg(feeText(MaxFee, locale));
    }
    static QString tooManyDecimals(const QLocale &locale)
    {
        //: %1 is a fee with two decimals as the user's number form writes it, "2.75"
        return tr("A fee has at most two decimals, such as %1.").arg(feeText(Fee{275}, locale));
    }
};

FeeReading refused(const QString &reason)
{
    return {std::nullopt, reason};
}

} // namespace

FeeReading readFee(QStringView text, const QLocale &locale)
{
    QStringView number = text.trimmed();
    if (number.isEmpty())
        return {Fee{}, QString()};
    // The per cent sign as a keyboard types it, or the Arabic one, with the direction mark the locale
    // may write after it.
    while (!number.isEmpty() &&
           (number.back() == u'\u061c' || number.back() == u'\u200e' || number.back() == u'\u200f'))
        number.chop(1);
    if (number.endsWith(u'%') || number.endsWith(u'\u066a'))
        number = number.chopped(1).trimmed();
    if (hasAmbiguousGroup(number, locale))
        return refused(Texts::ambiguous(locale));
    const std::optional<double> value = ParseStrictNumber(number, locale);
    if (!value)
        return refused(Texts::notANumber(locale));
    if (*value < 0)
        return refused(Texts::negative());
    if (*value > MaxFee.hundredths / 100.0)
        return refused(Texts::tooLarge(locale));
    // Far finer than a double's error at 2000 hundredths, far coarser than a third decimal.
    const double hundredths = *value * 100;
    if (std::fabs(hundredths - std::round(hundredths)) > 1e-9)
        return refused(Texts::tooManyDecimals(locale));
    return {Fee{int(std::lround(hundredths))}, QString()};
}

QString feeText(Fee fee, const QLocale &locale)
{
    const int decimals = fee.hundredths % 100 == 0 ? 0 : fee.hundredths % 10 == 0 ? 1 : 2;
    return locale.toString(fee.hundredths / 100.0, 'f', decimals);
}

double withFee(double amount, double quotient, Fee fee, FeeWay way)
{
    const double value = amount * quotient;
    if (fee.none())
        return value;
    const double onTop = 1 + fee.hundredths / 10000.0;
    return way == FeeWay::Buys ? value / onTop : value * onTop;
}

void FeeSetting::set(Fee fee)
{
    if (fee == m_fee)
        return;
    m_fee = fee;
    emit changed(fee);
}

} // namespace travamint
