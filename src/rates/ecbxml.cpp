// SPDX-License-Identifier: GPL-3.0-or-later
// The ECB's euro foreign exchange reference rates: a gesmes:Envelope whose Cube holds one Cube per
// day (one in the daily file, some sixty in the 90-day one), each holding a Cube per currency with
// its rate in units per euro.

#include "rates/ratecollector.h"

#include <QXmlStreamReader>

#include <map>

namespace travamint::rates {

using detail::refused;

RatesRead readEcbXml(const QByteArray &bytes, QDate today)
{
    if (bytes.size() > MaxRatesFileBytes)
        return refused(Refusal::TooLarge);

    // The XML declaration has to come first; a server's stray line feed before it is no fault of the rates.
    const qsizetype start = detail::contentStart(bytes);
    // HTML5's doctype, which XML would have in capitals, is the mark of a web page, not a fault of XML.
    if (bytes.mid(start, 14).toLower() == "<!doctype html")
        return refused(Refusal::WebPage);
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.constData() + start, bytes.size() - start));
    bool rootSeen = false;
    // Every day is held to the rules, though only the newest is used: one wrong figure anywhere is
    // enough not to trust the file.
    std::map<QDate, detail::RateCollector> days;
    detail::RateCollector *day = nullptr;
    int depth = 0;
    int dayDepth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Refused here, before the reader expands an entity the declarations define.
            return refused(xml.dtdName().compare(u"html", Qt::CaseInsensitive) == 0 ? Refusal::WebPage
                                                                                    : Refusal::DocumentType);
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (!rootSeen) {
                rootSeen = true;
                if (xml.name().compare(u"html", Qt::CaseInsensitive) == 0)
                    return refused(Refusal::WebPage);
                if (xml.name() != u"Envelope")
                    return refused(Refusal::NotRates);
                break;
            }
            if (xml.name() != u"Cube")
                break;
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.hasAttribute(QLatin1String("time"))) {
                const QDate date = QDate::fromString(attributes.value(QLatin1String("time")).trimmed(), Qt::ISODate);
                if (!date.isValid())
                    return refused(Refusal::UnreadableDate);
                day = &days.try_emplace(date, QStringLiteral("EUR")).first->second;
                dayDepth = depth;
            }
            if (attributes.hasAttribute(QLatin1String("currency"))) {
                if (!day)
                    return refused(Refusal::NoDate);
                const std::optional<double> rate = attributes.hasAttribute(QLatin1String("rate"))
                                                       ? detail::numberText(attributes.value(QLatin1String("rate")))
                                                       : std::nullopt;
                if (!day->add(attributes.value(QLatin1String("currency")), rate))
                    return refused(day->error());
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (depth-- == dayDepth)
                day = nullptr;
            break;
        default:
            break;
        }
    }
    if (xml.hasError()) {
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
            return refused(Refusal::CutShort);
        return refused({Refusal::NotXml, {QString::number(xml.lineNumber()), QString::number(xml.columnNumber())}});
    }
    if (!rootSeen)
        return refused(Refusal::NotRates);
    if (days.empty())
        return refused(Refusal::NoDate);
    const auto &[date, newest] = *days.rbegin();
    return newest.finish(RatesFormat::Ecb, QStringLiteral("ECB"), date, today);
}

} // namespace travamint::rates
