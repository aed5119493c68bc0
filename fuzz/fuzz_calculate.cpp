// SPDX-License-Identifier: GPL-3.0-or-later
// decideCalculate over arbitrary picks, rate texts and saved defaults, under en_US, de_DE,
// fr_FR, de_CH, hi_IN, ar_EG, fa_IR, tr_TR, es_ES, ja_JP and C. A decision fills only with two usable
// rates that hold no riddle of a lone group separator; then the amounts are those of the tier of the
// origin value it read, every equivalent it writes, read back under the locale, is its amount times
// destination rate over origin rate to the cent, and no written figure is cut: each reads back whole
// and no equivalent passes 10^13. With two such rates whose equivalents stay within 10^13 it always
// fills; a box it restores gets that box's saved default.

#include "fuzzsupport.h"

#include "catalogue/catalogue.h"
#include "core/calculate.h"
#include "core/tiers.h"

using namespace travamint;

namespace {

QString country(fuzz::Bytes &in, bool fromCatalogue)
{
    const QStringList &names = catalogue::countryNames();
    if (fromCatalogue && !names.isEmpty()) {
        const std::uint8_t hi = in.u8(), lo = in.u8();
        return names.at((hi << 8 | lo) % names.size());
    }
    return in.text();
}

// Either arbitrary text or a number written by the locale, as a user would type it: grouped or not,
// in ASCII digits or the locale's, with the apostrophe or space a keyboard has for the group.
QString rateText(fuzz::Bytes &in, bool asNumber, const QLocale &locale)
{
    if (!asNumber)
        return in.text();
    const double value = fuzz::plausibleNumber(in);
    const std::uint8_t form = in.u8();
    QLocale writer = locale;
    writer.setNumberOptions((form & 1) ? QLocale::OmitGroupSeparator : QLocale::DefaultNumberOptions);
    QString text = writer.toString(value, (form & 0x80) ? 'e' : 'f', (form >> 1) % 7);
    if (form & 0x10) {
        for (QChar &c : text)
            if (const int d = fuzz::digitOf(c, locale); d >= 0)
                c = QChar(u'0' + d);
    }
    if (form & 0x20)
        text.replace(QChar(0x2019), u'\'').replace(QChar(0x202F), QChar(0x00A0));
    if (form & 0x40)
        text.replace(QChar(0x202F), u' ');
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    const std::uint8_t flags = in.u8();
    const std::uint8_t selector = in.u8();
    const QLocale &locale = fuzz::matrixLocales().at(selector);
    CalcInput input;
    input.originCountry = country(in, flags & 0x10);
    input.destinationCountry = country(in, flags & 0x20);
    input.originRate = rateText(in, flags & 0x40, locale);
    input.destinationRate = rateText(in, flags & 0x80, locale);
    input.rateFromDefault = in.text();
    input.rateToDefault = in.text();

    const CalcOutcome out = decideCalculate(input, locale);
    const std::string origin = fuzz::utf8(input.originRate), destination = fuzz::utf8(input.destinationRate);
    const char *where = fuzz::matrixLocales().name(selector);

    if (out.restore != RateSide::None) {
        FUZZ_CHECK(!out.fill, "%s: restores a box and fills (\"%s\", \"%s\")", where, origin.c_str(),
                   destination.c_str());
        FUZZ_CHECK(!out.message.isEmpty(), "%s: restores a box without a word", where);
        const QString &saved = out.restore == RateSide::Origin ? input.rateFromDefault : input.rateToDefault;
        FUZZ_CHECK(out.restoreText == saved, "%s: restores \"%s\" instead of the box's saved rate", where,
                   fuzz::utf8(out.restoreText).c_str());
    }

    const std::optional<double> originRate = ParseStrictNumber(input.originRate, locale);
    const std::optional<double> destinationRate = ParseStrictNumber(input.destinationRate, locale);
    const bool riddle = hasAmbiguousGroup(input.originRate, locale) || hasAmbiguousGroup(input.destinationRate, locale);
    const bool usable =
        !riddle && originRate && destinationRate && isUsableRate(*originRate) && isUsableRate(*destinationRate);
    const std::optional<AmountTier> tier = originRate ? FindAmountTier(*originRate) : std::nullopt;

    if (!out.fill) {
        const bool readyToFill =
            input.originCountry != input.destinationCountry && !input.originCountry.isEmpty() && usable && tier;
        if (readyToFill) {
            const double largest = amountAt(*tier, 2, AmountRows) * (*destinationRate / *originRate);
            FUZZ_CHECK(!(std::fabs(largest) <= MaxEquivalent),
                       "%s: countries differ, rates \"%s\" and \"%s\" usable, yet no fill", where, origin.c_str(),
                       destination.c_str());
        }
        return 0;
    }

    FUZZ_CHECK(input.originCountry != input.destinationCountry, "%s: fills for one country on both sides", where);
    FUZZ_CHECK(usable, "%s: fills with the rates \"%s\" and \"%s\"", where, origin.c_str(), destination.c_str());
    FUZZ_CHECK(out.originRate == *originRate && out.destinationRate == *destinationRate,
               "%s: fills with %.17g and %.17g, but the boxes read %.17g and %.17g", where, out.originRate,
               out.destinationRate, *originRate, *destinationRate);
    FUZZ_CHECK(tier.has_value(), "%s: fills for an origin rate \"%s\" with no tier", where, origin.c_str());
    const QStringList *columns[] = {&out.column0, &out.column1, &out.column2, &out.column3};
    for (const QStringList *column : columns)
        FUZZ_CHECK(column->size() == AmountRows, "%s: a column of %d cells", where, int(column->size()));

    const long double q = (long double)*destinationRate / *originRate;
    for (int row = 1; row <= AmountRows; ++row) {
        for (int amountColumn : {0, 2}) {
            // The amounts are those of the value read, whatever the text's leading characters are.
            const double amount = amountAt(*tier, amountColumn, row);
            const QString &amountText = columns[amountColumn]->at(row - 1);
            const std::optional<double> shownAmount = fuzz::independentReading(amountText, locale);
            FUZZ_CHECK(shownAmount && *shownAmount == amount, "%s: row %d column %d shows \"%s\" for the amount %.17g",
                       where, row, amountColumn, fuzz::utf8(amountText).c_str(), amount);
            const QString &equivalentText = columns[amountColumn + 1]->at(row - 1);
            const std::optional<double> shown = fuzz::independentReading(equivalentText, locale);
            const long double exact = amount * q;
            FUZZ_CHECK(shown && fuzz::withinHalfCent(*shown, exact),
                       "%s: rates \"%s\" and \"%s\": row %d column %d shows \"%s\" for %.17Lg", where, origin.c_str(),
                       destination.c_str(), row, amountColumn + 1, fuzz::utf8(equivalentText).c_str(), exact);
            FUZZ_CHECK(std::fabs(*shown) <= MaxEquivalent,
                       "%s: rates \"%s\" and \"%s\": \"%s\" cannot be shown whole to the cent", where, origin.c_str(),
                       destination.c_str(), fuzz::utf8(equivalentText).c_str());
        }
    }
    return 0;
}
