// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/testsupport.h"
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QTest>

#include <limits>

// shrinkToFit against a text whose width is a straight line in the size (perSize * size + fixed), as
// glyph advances nearly are; the figures' floor, the grid's and the names' all go through it.
class tst_Fonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }
    void shrinkToFit_data();
    void shrinkToFit();
    void faceDrawing_data();
    void faceDrawing();
};

void tst_Fonts::shrinkToFit_data()
{
    QTest::addColumn<double>("start"); // points, or whole pixels when pixels
    QTest::addColumn<bool>("pixels");
    QTest::addColumn<double>("floor");
    QTest::addColumn<double>("perSize");
    QTest::addColumn<double>("fixed");
    QTest::addColumn<double>("room");   // 0: no room at all
    QTest::addColumn<double>("lowest"); // what the size may come out at
    QTest::addColumn<double>("highest");

    // Fits at 7.5 pt: at most a try's margin below that.
    QTest::newRow("fits as it is") << 9.0 << false << 7.0 << 10.0 << 0.0 << 100.0 << 9.0 << 9.0;
    QTest::newRow("shrinks to the largest that fits") << 9.0 << false << 7.0 << 20.0 << 0.0 << 150.0 << 7.3 << 7.5;
    // A part that does not shrink with the size (a cursor's pixel, a margin) needs more than one try.
    QTest::newRow("with a part that keeps its width") << 9.0 << false << 7.0 << 10.0 << 30.0 << 110.0 << 7.8 << 8.0;
    QTest::newRow("never below the floor") << 9.0 << false << 7.0 << 50.0 << 0.0 << 100.0 << 7.0 << 7.0;
    QTest::newRow("a lower floor") << 9.0 << false << 1.0 << 50.0 << 0.0 << 100.0 << 1.9 << 2.0;
    QTest::newRow("already below the floor stays") << 6.0 << false << 7.0 << 50.0 << 0.0 << 100.0 << 6.0 << 6.0;
    QTest::newRow("no room at all") << 9.0 << false << 7.0 << 10.0 << 0.0 << 0.0 << 7.0 << 7.0;
    QTest::newRow("pixels, to the largest that fits") << 12.0 << true << 7.0 << 10.0 << 0.0 << 65.0 << 6.0 << 6.0;
    QTest::newRow("pixels, down to one") << 12.0 << true << 7.0 << 10.0 << 0.0 << 0.0 << 1.0 << 1.0;
}

void tst_Fonts::shrinkToFit()
{
    QFETCH(double, start);
    QFETCH(bool, pixels);
    QFETCH(double, floor);
    QFETCH(double, perSize);
    QFETCH(double, fixed);
    QFETCH(double, room);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFont font;
    if (pixels)
        font.setPixelSize(int(start));
    else
        font.setPointSizeF(start);
    const auto sizeOf = [pixels](const QFont &f) { return pixels ? f.pixelSize() : f.pointSizeF(); };
    int tries = 0;
    const auto fitsAt = [&](double size) { return room > 0 && perSize * size + fixed <= room; };
    bool fits = !fitsAt(highest); // the opposite of what it must say
    const QFont fitted = travamint::platform::shrinkToFit(
        font, floor,
        [&](const QFont &f) {
            ++tries;
            const double width = perSize * sizeOf(f) + fixed;
            return room > 0 ? width / room : std::numeric_limits<double>::infinity();
        },
        &fits);
    const double size = sizeOf(fitted);
    QCOMPARE(fits, fitsAt(size));
    QVERIFY2(size >= lowest - 1e-9 && size <= highest + 1e-9, qPrintable(QString::number(size)));
    QCOMPARE(fitted.pointSizeF() > 0, !pixels);
    // A few measurements, not one for every step down.
    QVERIFY2(tries <= 12, qPrintable(QString::number(tries)));
}

// With this project's fonts: only a face that cannot draw a text, even through Qt's fallbacks, gives
// way, and to the face that draws it upright, slanted for an italic.
void tst_Fonts::faceDrawing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("family"); // the face the text comes out in
    QTest::addColumn<bool>("slanted");

    const QString arabic = QStringLiteral("currency-api, \u0661\u0668 Dec \u0662\u0660\u0662\u0666");
    const QString persian = QStringLiteral("ECB, \u06f1\u06f8 Dec \u06f2\u06f0\u06f2\u06f6");
    QTest::newRow("ASCII, in italics") << "currency-api, 18 Dec 2026" << false << true << "Liberation Sans" << true;
    QTest::newRow("accents the italic has")
        << QStringLiteral("Cura\u00e7ao") << false << true << "Liberation Sans" << true;
    // Qt falls back on DejaVu Sans for the digits of the upright faces, but on no face for the italic.
    QTest::newRow("Arabic-Indic digits, regular") << arabic << false << false << "Liberation Sans" << false;
    QTest::newRow("Arabic-Indic digits, bold") << arabic << true << false << "Liberation Sans" << false;
    QTest::newRow("Arabic-Indic digits, italic") << arabic << false << true << "DejaVu Sans" << true;
    QTest::newRow("Arabic-Indic digits, bold italic") << arabic << true << true << "DejaVu Sans" << true;
    QTest::newRow("Persian digits, italic") << persian << false << true << "DejaVu Sans" << true;
    QTest::newRow("Bengali digits, which no face draws")
        << QStringLiteral("\u09e7\u09ee Dec") << false << true << "Liberation Sans" << true;
}

void tst_Fonts::faceDrawing()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, family);
    QFETCH(bool, slanted);
    if (QTest::currentDataTag() == QLatin1String("Bengali digits, which no face draws") &&
        !QFontDatabase::families(QFontDatabase::Bengali).isEmpty())
        QSKIP("a face that draws Bengali is installed");
    const QFont font = travamint::platform::layoutFont("Arial", 7, bold, italic);
    QCOMPARE(font.family(), "Liberation Sans");
    const QFont drawing = travamint::platform::faceDrawing(font, text);
    QCOMPARE(drawing.family(), family);
    QCOMPARE(drawing.italic(), slanted);
    QCOMPARE(drawing.bold(), bold);
    QCOMPARE(drawing.pointSizeF(), 7.0);
    if (family != font.family()) {
        // Its own face has every character, in the weight and slant asked for.
        const QRawFont raw = QRawFont::fromFont(drawing);
        QCOMPARE(raw.familyName(), family);
        QCOMPARE(raw.style() != QFont::StyleNormal, slanted);
        QCOMPARE(raw.weight() >= QFont::Bold, bold);
        for (const QChar c : text)
            QVERIFY2(raw.supportsCharacter(c), qPrintable(QString("U+%1").arg(c.unicode(), 4, 16, QChar('0'))));
    }
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
