// SPDX-License-Identifier: GPL-3.0-or-later
// The ECB reader over arbitrary bytes, and over ECB files built from the bytes: one to four day
// cubes (a day may come twice), each with currency cubes of codes the program uses or not, holding a
// number, a text that is none, or no rate at all, with or without a document type. Any reading gives
// a reason or rates that are all usable, in codes the program uses, with the dollar at 1; a built
// file is read exactly as the model of the rules says: refused for one of its faults, or the newest
// day's rates divided by its dollar rate.

#include "ratesmodel.h"

using namespace travamint;

namespace {

QByteArray rateAttribute(const fuzz::RateEntry &entry, std::uint8_t form)
{
    static const char *const none[] = {"", "n/a", "NaN", "inf", "1e400", "+1", "1,5", "0x1p3"};
    if (entry.value)
        return " rate='" + fuzz::numberText(*entry.value) + "'";
    if (form & 0x40)
        return {};
    return QByteArray(" rate='") + none[form % std::size(none)] + "'";
}

void builtFile(fuzz::Bytes &in, std::uint8_t selector)
{
    const bool doctype = selector & 2;
    QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?>";
    if (doctype)
        xml += "<!DOCTYPE gesmes:Envelope [<!ENTITY sender 'European Central Bank'>]>";
    xml += "<gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01' "
           "xmlns='http://www.ecb.int/vocabulary/2002-08-01/eurofxref'><Cube>";

    std::map<QDate, std::vector<fuzz::RateEntry>> days;
    const int cubes = 1 + in.u8() % 4;
    for (int i = 0; i < cubes; ++i) {
        const QDate date(2026, 12, 14 + in.u8() % 5);
        xml += "<Cube time='" + date.toString(Qt::ISODate).toLatin1() + "'>";
        days[date]; // a day without rates is a day too, and may be the newest
        for (const fuzz::RateEntry &entry : fuzz::drawEntries(in)) {
            xml += "<Cube currency='" + entry.code.toLatin1() + "'" + rateAttribute(entry, in.u8()) + "/>";
            days[date].push_back(entry);
        }
        xml += "</Cube>";
    }
    xml += "</Cube></gesmes:Envelope>";

    fuzz::Expected expected;
    if (doctype) {
        expected.reasons.insert(rates::Refusal(rates::Refusal::DocumentType).english());
    } else {
        std::map<QString, double> newest;
        for (const auto &[date, entries] : days)
            newest = fuzz::takeEntries(entries, expected.reasons);
        if (expected.reasons.empty())
            expected = fuzz::perDollar(newest, QStringLiteral("EUR"));
    }
    const rates::RatesRead read = rates::readRates(xml);
    fuzz::checkAgainst(read, expected, xml.constData());
    if (read.rates)
        FUZZ_CHECK(read.rates->date == days.rbegin()->first && read.rates->base == u"EUR", "%s: day or base",
                   xml.constData());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    const std::uint8_t selector = in.u8();
    if (selector & 1) {
        builtFile(in, selector);
        return 0;
    }
    fuzz::checkRawReading(data, size, rates::readEcbXml, '<', "XML");
    return 0;
}
