// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/projectfonts.h"
#include "common/testsupport.h"
#include "drawing/fonts.h"

#include <QLocale>
#include <QTest>

#include <limits>

// shrinkToFit against a text whose width is a straight line in the size (perSize * size + fixed), as
// glyph advances nearly are; the figures' floor, the grid's and the names' all go through it. The
// faces a figure may take, and whether a face draws a locale's digits, with the program's own fonts
// alone: neither draws Bengali, Devanagari or Myanmar digits, DejaVu Sans draws the Arabic ones.
class tst_Fonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void shrinkToFit_data();
    void shrinkToFit();
    void figureFaces_data();
    void figureFaces();
    void drawsDigits_data();
    void drawsDigits();
};

void tst_Fonts::initTestCase()
{
    failOnQtWarnings();
    const QStringList beyond = familiesBeyondProjectFonts();
    QVERIFY2(beyond.isEmpty(), qPrintable("fonts beyond the program's own: " + beyond.join(u", ")));
}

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
    const QFont fitted = travamint::drawing::shrinkToFit(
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

// A sample as a locale writes it: 12,34,567.80 in its digits and separators.
static QString sampleOf(const char *locale)
{
    QLocale form{QLatin1String(locale)};
    form.setNumberOptions(QLocale::DefaultNumberOptions);
    return form.toString(1234567.8, 'f', 2);
}

void tst_Fonts::figureFaces_data()
{
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QStringList>("families");

    const QStringList own{"Liberation Sans", "Liberation Sans Narrow"};
    QTest::newRow("ASCII digits: the face and its narrow cut") << sampleOf("en_US") << own;
    QTest::newRow("Arabic-Indic digits: the face that draws them")
        << sampleOf("ar_EG") << (own + QStringList{"DejaVu Sans"});
    QTest::newRow("Eastern Arabic-Indic digits") << sampleOf("fa_IR") << (own + QStringList{"DejaVu Sans"});
    // Qt's box engine lays these out: it has no family to ask for.
    QTest::newRow("Bengali digits no face draws") << sampleOf("bn_BD") << own;
    QTest::newRow("Devanagari digits no face draws") << sampleOf("mr_IN") << own;
    // The regular face lays these out, as its empty glyph.
    QTest::newRow("Myanmar digits no face draws") << sampleOf("my_MM") << own;
    QTest::newRow("no sample") << QString() << own;
}

void tst_Fonts::figureFaces()
{
    QFETCH(QString, sample);
    QFETCH(QStringList, families);
    const QFont font = travamint::drawing::layoutFont(QStringLiteral("Arial"), 9);
    const QList<QFont> faces = travamint::drawing::figureFaces(font, sample);
    QStringList got;
    for (const QFont &face : faces) {
        got << face.family();
        QCOMPARE(face.pointSizeF(), 9.0);
    }
    QCOMPARE(got, families);
    // The face that draws what the others lack is condensed, as the others are narrower.
    if (faces.size() > 2)
        QCOMPARE(faces.last().stretch(), int(QFont::Condensed));
}

void tst_Fonts::drawsDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("drawn");

    QTest::newRow("en_US, 0-9") << "en_US" << true;
    QTest::newRow("hi_IN, 0-9 in Qt's data") << "hi_IN" << true;
    QTest::newRow("ar_EG, Arabic-Indic") << "ar_EG" << true;
    QTest::newRow("fa_IR, Eastern Arabic-Indic") << "fa_IR" << true;
    QTest::newRow("bn_BD, Bengali") << "bn_BD" << false;
    QTest::newRow("as_IN, Bengali") << "as_IN" << false;
    QTest::newRow("mr_IN, Devanagari") << "mr_IN" << false;
    QTest::newRow("ne_NP, Devanagari") << "ne_NP" << false;
    QTest::newRow("my_MM, Myanmar") << "my_MM" << false;
    QTest::newRow("dz_BT, Tibetan") << "dz_BT" << false;
    QTest::newRow("ccp_BD, Chakma, beyond the first plane") << "ccp_BD" << false;
}

void tst_Fonts::drawsDigits()
{
    QFETCH(QString, locale);
    QFETCH(bool, drawn);
    QCOMPARE(travamint::drawing::drawsDigits(QLocale(locale)), drawn);
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
