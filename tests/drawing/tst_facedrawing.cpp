// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/projectfonts.h"
#include "common/testsupport.h"
#include "drawing/fonts.h"

#include <QRawFont>
#include <QTest>

// The face a text is drawn in, with the program's own fonts and fonts-dejavu-extra's: the obliques of
// that package have no Arabic-Indic digits, and Qt then finds no italic that draws them.
class tst_FaceDrawing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void faceDrawing_data();
    void faceDrawing();
};

void tst_FaceDrawing::initTestCase()
{
    failOnQtWarnings();
    QVERIFY2(desktopFontsAmiss().isEmpty(), qPrintable(desktopFontsAmiss()));
}

// Only a face that cannot draw a text, even through Qt's fallbacks, gives way, and to the face that
// draws it upright, slanted for an italic.
void tst_FaceDrawing::faceDrawing_data()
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

void tst_FaceDrawing::faceDrawing()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, family);
    QFETCH(bool, slanted);
    const QFont font = travamint::drawing::layoutFont("Arial", 7, bold, italic);
    QCOMPARE(font.family(), "Liberation Sans");
    const QFont drawing = travamint::drawing::faceDrawing(font, text);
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

QTEST_MAIN(tst_FaceDrawing)
#include "tst_facedrawing.moc"
