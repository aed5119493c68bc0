// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frmconvertDemo.h"
#include "card/chartpicture.h"
#include "card/pdftools.h"
#include "card/printchart.h"
#include "localesupport.h"
#include "platform/messagebox.h"
#include "platform/printers.h"
#include "projectfonts.h"
#include "core/numbers.h"
#include "testsupport.h"
#include "windowparts.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPdfWriter>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace travamint;
using travamint::app::frmconvertDemo;

// The window, its card and its picture under a Bengali desktop (the program runs under bn_BD) with
// the program's own fonts alone, none of which draws Bengali or Devanagari digits: the pick that
// crashed the program, with every figure it writes readable; and the same with those digits forced
// on, so that fitting the figures meets text no installed face draws.
class tst_FigureDigits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pickOfTurkey_data();
    void pickOfTurkey();
    void undrawableFigures_data();
    void undrawableFigures();
};

namespace {

// Digits none of the program's fonts draws: a figure that holds one shows an empty box.
bool holdsUndrawnDigit(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        if ((c >= U'\u09e6' && c <= U'\u09ef') || (c >= U'\u0966' && c <= U'\u096f'))
            return true;
    return false;
}

QString cell(const frmconvertDemo &window, int row, int col)
{
    const QTableWidgetItem *item = namedChild<QTableWidget>(&window, "gridconvert")->item(row, col);
    return item ? item->text() : QString();
}

void calculate(frmconvertDemo &window)
{
    namedChild<QAction>(&window, "mnuCalculate")->trigger();
}

// United Arab Emirates to Albania, Calculate, then Turkey in the upper list, the window painted at
// each step as the screen shows it: Turkey's millions are the figures too wide for the regular face.
void pickTurkeyAfterAlbania(frmconvertDemo &window)
{
    clickCountry(namedChild<QListWidget>(&window, "List1"), QStringLiteral("United Arab Emirates"));
    clickCountry(namedChild<QListWidget>(&window, "List2"), QStringLiteral("Albania"));
    calculate(window);
    window.grab();
    clickCountry(namedChild<QListWidget>(&window, "List1"), QStringLiteral("Turkey"));
    window.grab();
}

struct Card {
    QStringList texts; // both panels' texts as laid out for the picture
    QStringList pdfWords;
    QImage picture;
};

// The card of the last calculation, as Print writes it to a PDF and as Save as picture makes it.
Card cardOf(const frmconvertDemo &window)
{
    const card::ChartData data = window.chartData();
    Card card;
    for (const card::PanelLayout &panel : card::layoutPanels(data, card::pictureLayoutDevice()))
        for (const card::ChartText &text : panel.texts())
            card.texts << text.text;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    {
        QPdfWriter writer(pdf);
        card::renderChart(&writer, data);
    }
    for (const PdfWord &word : pdfWords(pdf))
        card.pdfWords << word.text;
    card.picture = card::chartPicture(data);
    return card;
}

} // namespace

void tst_FigureDigits::initTestCase()
{
    failOnQtWarnings();
    QCOMPARE(QLocale::system().name(), QStringLiteral("bn_BD"));
    const QStringList beyond = familiesBeyondProjectFonts();
    QVERIFY2(beyond.isEmpty(), qPrintable("fonts beyond the program's own: " + beyond.join(u", ")));
    platform::recordMessages(true);
}

void tst_FigureDigits::init()
{
    platform::setPrinterProbe([] { return std::optional<bool>(true); });
}

void tst_FigureDigits::cleanup()
{
    platform::setPrinterProbe({});
    const QStringList unexpected = platform::takeRecordedMessages();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'|')));
}

void tst_FigureDigits::pickOfTurkey_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("rate");        // Turkey's, in its box
    QTest::addColumn<QString>("firstAmount"); // the table's first and last amounts
    QTest::addColumn<QString>("lastAmount");
    QTest::addColumn<QString>("direct"); // the card's direct rate

    // No face draws bn_BD's and mr_IN's own digits; hi_IN's are 0-9 in Qt's data.
    for (const char *locale : {"bn_BD", "mr_IN", "hi_IN"})
        QTest::addRow("%s, 0-9 in lakhs", locale) << locale << "1270000"
                                                  << "10,00,000"
                                                  << "10,00,00,000"
                                                  << "1 TRL = 0.0001126 ALL";
    // DejaVu Sans draws these: they stay.
    QTest::newRow("ar_EG keeps its own digits")
        << "ar_EG" << QStringLiteral("\u0661\u0662\u0667\u0660\u0660\u0660\u0660")
        << QStringLiteral("\u0661\u066c\u0660\u0660\u0660\u066c\u0660\u0660\u0660")
        << QStringLiteral("\u0661\u0660\u0660\u066c\u0660\u0660\u0660\u066c\u0660\u0660\u0660")
        << QStringLiteral("\u0661 TRL = \u0660\u066b\u0660\u0660\u0660\u0661\u0661\u0662\u0666 ALL");
    QTest::newRow("en_US") << "en_US"
                           << "1270000"
                           << "1,000,000"
                           << "100,000,000"
                           << "1 TRL = 0.0001126 ALL";
}

void tst_FigureDigits::pickOfTurkey()
{
    QFETCH(QString, locale);
    QFETCH(QString, rate);
    QFETCH(QString, firstAmount);
    QFETCH(QString, lastAmount);
    QFETCH(QString, direct);

    const DefaultLocale form{QLocale(locale)};
    frmconvertDemo window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pickTurkeyAfterAlbania(window);

    QCOMPARE(namedChild<QLineEdit>(&window, "MaskEntry")->text(), rate);
    QCOMPARE(cell(window, 1, 0), firstAmount);
    QCOMPARE(cell(window, 20, 2), lastAmount);
    // The status bar writes the day in the desktop's form, bn_BD's.
    const QString today = namedChild<QLabel>(&window, "panelDate")->text();
    QCOMPARE(today, QDate::currentDate().toString(QStringLiteral("d/M/yy")));

    calculate(window);
    window.grab();
    QStringList shown{namedChild<QLineEdit>(&window, "MaskEntry2")->text(), today};
    for (int row = 1; row <= 20; ++row)
        for (int col = 0; col < 4; ++col)
            shown << cell(window, row, col);
    QVERIFY(!shown.contains(QString()));
    const Card card = cardOf(window);
    QVERIFY2(card.texts.contains(direct), qPrintable(card.texts.join(u'|')));
    QVERIFY(card.texts.contains(lastAmount));
    QVERIFY(card.pdfWords.contains(lastAmount));
    QCOMPARE(card.picture.width(), card::ChartPictureWidth);
    for (const QStringList &texts : {shown, card.texts, card.pdfWords})
        for (const QString &text : texts)
            QVERIFY2(!holdsUndrawnDigit(text), qPrintable(text));
}

void tst_FigureDigits::undrawableFigures_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstAmount");

    // Qt lays these out in its box engine, which has no family.
    QTest::newRow("Bengali digits") << "bn_BD" << QStringLiteral("\u09e7\u09e6,\u09e6\u09e6,\u09e6\u09e6\u09e6");
    QTest::newRow("Devanagari digits") << "mr_IN" << QStringLiteral("\u0967\u0966,\u0966\u0966,\u0966\u0966\u0966");
}

void tst_FigureDigits::undrawableFigures()
{
    QFETCH(QString, locale);
    QFETCH(QString, firstAmount);

    const DefaultLocale form{QLocale(locale)};
    frmconvertDemo window;
    setFigureDigits(QLocale(), FigureDigits::Locale);
    const auto restore = qScopeGuard([] { setFigureDigits(QLocale(), FigureDigits::Latin); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    pickTurkeyAfterAlbania(window);
    QCOMPARE(cell(window, 1, 0), firstAmount);

    calculate(window);
    window.grab();
    const Card card = cardOf(window);
    QVERIFY2(card.texts.contains(firstAmount), qPrintable(card.texts.join(u'|')));
    QCOMPARE(card.picture.width(), card::ChartPictureWidth);
    // The figures keep a face of the card's own: no face draws them better.
    for (const card::PanelLayout &panel : card::layoutPanels(window.chartData(), card::pictureLayoutDevice()))
        for (const card::ChartPart &part : panel.parts)
            if (part.role == card::ChartPart::Role::Figure)
                QVERIFY2(part.text()->font.family().startsWith(QLatin1String("Liberation Sans")),
                         qPrintable(part.text()->font.family()));
}

QTEST_MAIN(tst_FigureDigits)
#include "tst_figuredigits.moc"
