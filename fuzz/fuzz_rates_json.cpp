// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON reader over arbitrary bytes, and over files built from the bytes in each of its forms:
// currency-api's {"date", "<base>": {...}}, {"base", "date", "rates"} and {"base_code",
// "time_last_update_unix", "conversion_rates"}, with bases the program uses or not, codes in either
// case and sometimes twice, and values that are numbers or anything else. Any reading gives a reason
// or rates that are all usable, in codes the program uses, with the dollar at 1; a built file is read
// exactly as the model of the rules says, and refused for a name it gives twice in one object.

#include "ratesmodel.h"

using namespace travamint;

namespace {

QByteArray jsonValue(const fuzz::RateEntry &entry, std::uint8_t form)
{
    static const char *const none[] = {"\"n/a\"", "null", "true", "[]", "{}", "\"1.5\"", "\"NaN\""};
    return entry.value ? fuzz::numberText(*entry.value) : QByteArray(none[form % std::size(none)]);
}

void builtFile(fuzz::Bytes &in)
{
    static const char *const bases[] = {"usd", "eur", "jpy", "btc", "XAU"};
    const std::uint8_t shape = in.u8() % 3;
    const QString base = QString::fromLatin1(bases[in.u8() % std::size(bases)]);

    const std::vector<fuzz::RateEntry> entries = fuzz::drawEntries(in);
    QByteArray object = "{";
    std::set<QString> names;
    std::set<QString> givenTwice; // the reader names the first; any of them will do
    for (const fuzz::RateEntry &entry : entries) {
        if (object.size() > 1)
            object += ", ";
        object += "\"" + entry.code.toLatin1() + "\": " + jsonValue(entry, in.u8());
        if (!names.insert(entry.code).second) {
            const QString upper = entry.code.toUpper();
            givenTwice.insert(
                rates::Refusal{rates::Refusal::Twice, {rates::programUses(upper) ? upper : entry.code}}.english());
        }
    }
    object += "}";

    QByteArray json;
    if (shape == 0)
        json = "{\"date\": \"2026-12-18\", \"" + base.toLatin1() + "\": " + object + "}";
    else if (shape == 1)
        json = "{\"base\": \"" + base.toLatin1() + "\", \"date\": \"2026-12-18\", \"rates\": " + object + "}";
    else
        json = "{\"result\": \"success\", \"time_last_update_unix\": 1797552001, \"base_code\": \"" + base.toLatin1() +
               "\", \"conversion_rates\": " + object + "}";

    fuzz::Expected expected;
    if (!givenTwice.empty()) {
        expected.reasons = givenTwice;
    } else {
        const std::map<QString, double> raw = fuzz::takeEntries(entries, expected.reasons);
        if (expected.reasons.empty())
            expected = fuzz::perDollar(raw, base.toUpper());
    }

    const rates::RatesRead read = rates::readRates(json);
    fuzz::checkAgainst(read, expected, json.constData());
    if (read.rates)
        FUZZ_CHECK(read.rates->date == QDate(2026, 12, 18) && read.rates->base == base.toUpper(), "%s: day or base",
                   json.constData());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    if (in.u8() & 1) {
        builtFile(in);
        return 0;
    }
    fuzz::checkRawReading(data, size, rates::readJsonRates, '{', "JSON");
    return 0;
}
