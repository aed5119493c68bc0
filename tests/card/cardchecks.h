// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every card must hold to, read from its layout: shared by the layout tests of the card with and
// without a fee.

#include "card/chartlayout.h"
#include "catalogue/catalogue.h"
#include "common/ratesdata.h"
#include "rates/resolve.h"
#include "rates/successors.h"
#include "core/numbers.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTest>

#include <algorithm>

// A device to measure on at a resolution, as a printer (1200 dpi) or a picture would draw.
inline QImage measuringDevice(int dpi)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

// Where a text's capitals and digits stand: the ink neighbouring lines must never share.
inline QRectF inked(const travamint::card::ChartText &t, const QImage &device)
{
    const double cap = QFontMetricsF(t.font, &device).capHeight() * 25.4 / device.logicalDpiY();
    return QRectF(t.origin.x(), t.origin.y() - cap, t.advance, cap);
}

// Every text whole within the panel's inner width and the panel's height, clear of every other.
inline void verifyInsidePanel(const travamint::card::PanelLayout &panel, const QImage &device)
{
    const QRectF card(0, 0, travamint::card::ChartPanelWidth, travamint::card::ChartPanelHeight);
    const QList<travamint::card::ChartText> texts = panel.texts();
    for (const travamint::card::ChartText &t : texts) {
        QVERIFY2(
            t.origin.x() >= panel.inner.left() - 1e-9 && t.origin.x() + t.advance <= panel.inner.right() + 1e-9,
            qPrintable(QString("\"%1\" runs from %2 to %3 mm").arg(t.text).arg(t.origin.x()).arg(t.box().right())));
        QVERIFY2(card.contains(t.box()), qPrintable(QString("\"%1\" at %2 mm down").arg(t.text).arg(t.origin.y())));
    }
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!inked(texts[i], device).intersects(inked(texts[j], device)),
                     qPrintable(QString("\"%1\" runs into \"%2\"").arg(texts[i].text, texts[j].text)));
}

inline QString describe(const travamint::card::ChartText &t)
{
    return QString("\"%1\" at %2 pt").arg(t.text).arg(t.font.pointSizeF());
}

// A whole card as a traveller gets it: everything inside its panel and clear of the rest, the
// figures and the date at 7 pt or more, the countries named whole and at 6 pt or more, and no
// equivalent on the back that rounds to nothing.
inline void verifyCard(const travamint::card::ChartData &data, const QImage &device)
{
    const std::array<travamint::card::PanelLayout, 2> panels = travamint::card::layoutPanels(data, device);
    const QString zero = travamint::formatNumber(0, travamint::NumberPattern::Money);
    for (int side = 0; side < 2; ++side) {
        const travamint::card::PanelLayout &panel = panels[side];
        QCOMPARE(panel.texts(travamint::card::ChartPart::Role::Figure).size(), 80);
        verifyInsidePanel(panel, device);
        if (QTest::currentTestFailed())
            return;
        for (const travamint::card::ChartPart &part : panel.parts)
            if (part.role == travamint::card::ChartPart::Role::Figure) {
                QVERIFY2(part.text()->font.pointSizeF() >= 7, qPrintable(describe(*part.text())));
                if (side == 1 && part.column % 2 == 1)
                    QVERIFY2(part.text()->text != zero, qPrintable("the back reads " + part.text()->text));
            }
        const QList<travamint::card::ChartText> codes = panel.texts(travamint::card::ChartPart::Role::Codes);
        QVERIFY(!codes.isEmpty());
        QVERIFY2(codes.last().text.startsWith("Printed ") && codes.last().font.pointSizeF() >= 7,
                 qPrintable(describe(codes.last())));

        const QList<travamint::card::ChartText> countries = panel.texts(travamint::card::ChartPart::Role::Countries);
        QStringList lines;
        for (const travamint::card::ChartText &t : countries) {
            QVERIFY2(t.font.pointSizeF() >= 6, qPrintable(describe(t)));
            lines << t.text;
        }
        // Whole, in reading order, however many lines it took; only the breaks may fall elsewhere.
        const travamint::card::ChartSide &from = side == 0 ? data.origin : data.destination;
        const travamint::card::ChartSide &to = side == 0 ? data.destination : data.origin;
        QCOMPARE(lines.join(QString()).remove(' '), QString(from.country + "→" + to.country).remove(' '));
    }
}

// The currencies with the largest and the smallest rate to the dollar: the longest figures each way.
inline QList<const travamint::catalogue::CurrencyEntry *> extremes()
{
    const auto rate = [](const auto &entry) { return travamint::catalogue::ratePerDollar(entry).toDouble(); };
    const auto all = travamint::catalogue::entries();
    const auto [smallest, largest] =
        std::minmax_element(all.begin(), all.end(), [&](const auto &a, const auto &b) { return rate(a) < rate(b); });
    return {&*largest, &*smallest};
}

inline QString countryOf(const travamint::catalogue::CurrencyEntry &entry)
{
    return entry.Country.front().toString();
}

// What a side shows with a day's rates of every currency the program uses: its note for a currency
// that has gone.
inline QString noteOf(const QString &country)
{
    const travamint::rates::RatesRead read = travamint::rates::readRates(ratesDataFile("currency-api-usd.json"));
    return travamint::rates::resolveSide(&*read.rates, *travamint::catalogue::lookup(country), country).note;
}

// Every country whose currency has gone since the catalogue was made.
inline QStringList replacedCountries()
{
    QStringList replaced;
    for (const auto &entry : travamint::catalogue::entries())
        for (QStringView country : entry.Country)
            if (travamint::rates::successorOf(entry.CODE, country))
                replaced << country.toString();
    return replaced;
}

// The one of them whose note runs longest.
inline QString longestNoted(const QStringList &countries)
{
    return *std::max_element(countries.cbegin(), countries.cend(),
                             [](const QString &a, const QString &b) { return noteOf(a).size() < noteOf(b).size(); });
}
