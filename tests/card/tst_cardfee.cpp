// SPDX-License-Identifier: GPL-3.0-or-later
// The card with a fee charged: every currency against the largest and the smallest rate over the
// locale matrix, the fee line beside every replaced currency's note, as the PDF and the picture lay it
// out. A sweep: every row lays out a whole card from a fresh main window.
#include "cardchecks.h"
#include "chartpair.h"
#include "common/localesupport.h"
#include "common/testsupport.h"

#include <QLocale>
#include <QTest>

using travamint::Fee;
using travamint::card::ChartData;
using travamint::card::ChartPart;
using travamint::card::ChartText;
using travamint::card::PanelLayout;

namespace {

// The texts of one role, on one line each: a wrapped line joined again.
QString joined(const PanelLayout &panel, ChartPart::Role role)
{
    QStringList texts;
    for (const ChartText &t : panel.texts(role))
        texts << t.text;
    return texts.join(u' ');
}

// The card's heading as it speaks of the fee: a line under the rates on both panels, the direct rate
// after the fee with the rate before it, and, as on any card, everything fitting (verifyCard).
void verifyFeeCard(const ChartData &data, const QImage &device)
{
    verifyCard(data, device);
    if (QTest::currentTestFailed())
        return;
    const QString fee = travamint::feeText(data.fee);
    const std::array<PanelLayout, 2> panels = travamint::card::layoutPanels(data, device);
    for (int side = 0; side < 2; ++side) {
        const PanelLayout &panel = panels[side];
        const QList<ChartText> line = panel.texts(ChartPart::Role::Fee);
        QCOMPARE(line.size(), 1);
        QCOMPARE(line.first().text, "Figures include a " + fee + "\u00a0% fee");
        QVERIFY2(line.first().font.pointSizeF() >= 6.5, qPrintable(describe(line.first())));
        const QString direct = joined(panel, ChartPart::Role::Direct);
        const QString &from = side == 0 ? data.origin.code : data.destination.code;
        QVERIFY2(direct.startsWith(QLocale().toString(1) + ' ' + from + (side == 0 ? " buys " : " costs ")) &&
                     direct.endsWith(" before)") && direct.contains(" after a " + fee + "\u00a0% fee ("),
                 qPrintable(direct));
        for (const ChartText &t : panel.texts(ChartPart::Role::Direct))
            QVERIFY2(t.font.pointSizeF() >= 7, qPrintable(describe(t)));
        // Under the rates and the notes, above the direct rate.
        const double at = line.first().origin.y();
        for (const auto role : {ChartPart::Role::Rate, ChartPart::Role::Replaced})
            for (const ChartText &t : panel.texts(role))
                QVERIFY2(t.origin.y() < at, qPrintable(describe(t)));
        QVERIFY(panel.texts(ChartPart::Role::Direct).first().origin.y() > at);
    }
}

} // namespace

class TestCardFee : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void everyCurrencyFitsWithAFee_data()
    {
        // 2.5 % under every convention the figures are written in; the least and the largest fee
        // under one, where their figures are longest and shortest.
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("fee");
        QList<std::pair<QString, int>> runs;
        for (const QString &locale : localeMatrix())
            runs.append({locale, 250});
        runs.append({"en_US", 1});
        runs.append({"en_US", 2000});
        for (const auto &[locale, fee] : runs)
            for (const auto *partner : extremes())
                for (const auto &entry : travamint::catalogue::entries())
                    if (&entry != partner)
                        QTest::addRow("%s to %s, %s, fee %d", qPrintable(entry.CODE.toString()),
                                      qPrintable(partner->CODE.toString()), qPrintable(locale), fee)
                            << countryOf(entry) << countryOf(*partner) << locale << fee;
    }

    void everyCurrencyFitsWithAFee()
    {
        QFETCH(QString, origin);
        QFETCH(QString, partner);
        QFETCH(QString, locale);
        QFETCH(int, fee);
        const DefaultLocale scope{testLocale(locale)};
        ChartData data = datedChart({origin, partner, QString(), QString()});
        QVERIFY(data.calculated);
        data.fee = Fee{fee};
        verifyFeeCard(data, measuringDevice(1200));
    }

    void figuresKeepTheFaceOfTheCardWithoutTheFee_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("fee");
        // clang-format off
        // The fee's lines leave the figures under the size the narrow face takes over at.
        QTest::newRow("UAE to Albania, 2.5 %")    << "United Arab Emirates" << "Albania" << 250;
        QTest::newRow("UAE to Albania, 20 %")     << "United Arab Emirates" << "Albania" << 2000;
        // Without a fee, for the width of its figures, the front narrow and the back at the least size
        // of the card's own face.
        QTest::newRow("Germany to Turkey, 2.5 %") << "Germany"              << "Turkey"  << 250;
        QTest::newRow("Germany to Japan, 0.01 %") << "Germany"              << "Japan"   << 1;
        // clang-format on
    }

    // A fee makes the figures smaller, never another face: each panel's figures are in the face of the
    // card without the fee, and the card draws with the same faces, which a PDF embeds one by one.
    void figuresKeepTheFaceOfTheCardWithoutTheFee()
    {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(int, fee);
        const ChartData plain = datedChart({origin, destination, QString(), QString(), true});
        QVERIFY(plain.calculated);
        ChartData charged = plain;
        charged.fee = Fee{fee};
        const auto faceOf = [](const ChartText &t) {
            return t.font.family() + (t.font.bold() ? " bold" : "") + (t.font.italic() ? " italic" : "");
        };
        const std::array<PanelLayout, 2> before = travamint::card::layoutPanels(plain, measuringDevice(1200));
        const std::array<PanelLayout, 2> after = travamint::card::layoutPanels(charged, measuringDevice(1200));
        QStringList facesBefore, facesAfter;
        for (int side = 0; side < 2; ++side) {
            const QList<ChartText> plainFigures = before[side].texts(ChartPart::Role::Figure);
            const QList<ChartText> figures = after[side].texts(ChartPart::Role::Figure);
            QVERIFY(!plainFigures.isEmpty() && !figures.isEmpty());
            QCOMPARE(figures.first().font.family(), plainFigures.first().font.family());
            QVERIFY2(figures.first().font.pointSizeF() >= 7 &&
                         figures.first().font.pointSizeF() <= plainFigures.first().font.pointSizeF(),
                     qPrintable(describe(figures.first()) + " | " + describe(plainFigures.first())));
            for (const ChartText &t : before[side].texts())
                facesBefore << faceOf(t);
            for (const ChartText &t : after[side].texts())
                facesAfter << faceOf(t);
        }
        facesBefore.removeDuplicates();
        facesAfter.removeDuplicates();
        facesBefore.sort();
        facesAfter.sort();
        QCOMPARE(facesAfter, facesBefore);
    }

    void feeLineFitsBesideEveryNote_data()
    {
        // Every country whose currency has gone, each way round against the one whose note runs
        // longest, so that both panels carry two notes and the fee line under the rates.
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("locale");
        const QStringList replaced = replacedCountries();
        QVERIFY(replaced.size() > 40);
        const QString longest = longestNoted(replaced);
        for (const QString &locale : localeMatrix())
            for (const QString &country : replaced)
                if (country != longest) {
                    QTest::addRow("%s to %s, %s", qPrintable(country), qPrintable(longest), qPrintable(locale))
                        << country << longest << locale;
                    QTest::addRow("%s to %s, %s", qPrintable(longest), qPrintable(country), qPrintable(locale))
                        << longest << country << locale;
                }
    }

    void feeLineFitsBesideEveryNote()
    {
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        QFETCH(QString, locale);
        const DefaultLocale scope{testLocale(locale)};
        ChartData data =
            datedChart({origin, destination, QString(), QString(), true, ratesDataFile("currency-api-usd.json")});
        QVERIFY(data.calculated);
        data.fee = Fee{1275};
        verifyFeeCard(data, measuringDevice(1200));
        const std::array<PanelLayout, 2> panels = travamint::card::layoutPanels(data, measuringDevice(1200));
        for (int side = 0; side < 2; ++side)
            QCOMPARE(joined(panels[side], ChartPart::Role::Replaced),
                     noteOf(side == 0 ? origin : destination) + u' ' + noteOf(side == 0 ? destination : origin));
    }
};

QTEST_MAIN(TestCardFee)
#include "tst_cardfee.moc"
