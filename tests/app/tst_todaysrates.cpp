// SPDX-License-Identifier: GPL-3.0-or-later
// Today's rates in the real main window: brought in from a file through the menu and the dialog,
// then picks, Calculate, the card and a refused rate, as a traveller meets them.

#include "app/frmconvertDemo.h"
#include "card/chartlayout.h"
#include "catalogue/catalogue.h"
#include "localesupport.h"
#include "messages.h"
#include "modal.h"
#include "platform/messagebox.h"
#include "rates/resolve.h"
#include "table/numbers.h"
#include "temporaryhome.h"
#include "testsupport.h"
#include "todaysfixture.h"
#include "windowparts.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

using namespace travamint;
using travamint::app::frmconvertDemo;
using travamint::card::ChartPart;
using namespace todaysfixture;

namespace {

// A file of currency-api's, with the leftover Zimbabwe dollar its service still lists, and the ECB's of
// a day before Croatia took the euro.
const QString CurrencyApi = QStringLiteral(TRAVAMINT_RATES_DATA "/currency-api-usd-2026-09-29.json");
const QString Ecb2022 = QStringLiteral(TRAVAMINT_RATES_DATA "/eurofxref-2022-07-08.xml");
// The notes' figures are in the locale's number form, like the boxes'.
const QString GermanyNote =
    QStringLiteral("Germany has used the euro since 2002 (1 EUR = %1 DEM)").arg(fromUsForm("1.95583"));

} // namespace

class tst_TodaysRates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void germanyToJapan();
    void picksWithTodaysRates_data();
    void picksWithTodaysRates();
    void sidesPickedBeforeTakeThemUnlessTyped();
    void currencyOfTheRatesDay_data();
    void currencyOfTheRatesDay();

private:
    // Alt+R, "From a file…" with the file, and Close; the dialog's summary and its word on typed rates.
    void bringInRates(QString *summary = nullptr, QString *kept = nullptr, const QString &file = Fixture);
    void pick(const char *listName, const QString &country);
    template <class T> T *child(const char *name) const { return namedChild<T>(m_window.get(), name); }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    QString box(const char *name) const { return child<QLineEdit>(name)->text(); }
    QString cell(int row, int col) const
    {
        const QTableWidgetItem *it = child<QTableWidget>("gridconvert")->item(row, col);
        return it ? it->text() : QString();
    }
    void calculate() { child<QAction>("mnuCalculate")->trigger(); }

    // Rates brought in are kept: in a home of each test's own, so that none starts with another's.
    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<frmconvertDemo> m_window;
};

void tst_TodaysRates::initTestCase()
{
    failOnQtWarnings();
    QCOMPARE(QLocale().name(), qEnvironmentVariable("LANG").section(u'.', 0, 0));
    platform::recordMessages(true);
}

void tst_TodaysRates::init()
{
    m_home = std::make_unique<TemporaryHome>(false);
    m_window = std::make_unique<frmconvertDemo>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_TodaysRates::cleanup()
{
    m_window.reset();
    m_home.reset();
    const QStringList unexpected = platform::takeRecordedMessages();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'|')));
}

void tst_TodaysRates::bringInRates(QString *summary, QString *kept, const QString &file)
{
    QVERIFY(bringInRatesFile(m_window.get(), file, [&](QWidget *dialog) {
        if (summary)
            *summary = dialog->findChild<QLabel *>(QStringLiteral("lblSummary"))->text();
        if (kept)
            *kept = dialog->findChild<QLabel *>(QStringLiteral("lblKept"))->text();
    }));
}

void tst_TodaysRates::pick(const char *listName, const QString &country)
{
    clickCountry(child<QListWidget>(listName), country);
}

void tst_TodaysRates::germanyToJapan()
{
    QList<QRect> places;
    for (const QWidget *w : child<QWidget>("Frame1")->findChildren<QWidget *>())
        places << w->geometry();

    QString summary;
    bringInRates(&summary);
    QFile fixture(Fixture);
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const rates::RatesRead read = rates::readRates(fixture.readAll());
    QVERIFY(read.rates);
    QVERIFY2(summary.startsWith(QStringLiteral("In use: ECB rates of 18 Dec 2026, for %1 of the 179 currencies.")
                                    .arg(QLocale().toString(rates::coveredCurrencies(*read.rates)))),
             qPrintable(summary));

    pick("List1", QStringLiteral("Germany"));
    pick("List2", QStringLiteral("Japan"));
    // The boxes hold today's euros and yen per dollar; Germany reads in euros, and says why.
    QCOMPARE(text("lblCodeFrom"), "EUR");
    QCOMPARE(box("MaskEntry"), todays(1));
    QCOMPARE(text("lblTitle1"), "1 Euro = 100 euro-cents");
    QCOMPARE(text("Label1"), "Euro Dollars");
    for (const char *label : {"lblCodeFrom", "lblTitle1", "Label1"})
        QCOMPARE(child<QLabel>(label)->toolTip(), GermanyNote);
    QCOMPARE(child<QLabel>("Label1")->accessibleDescription(), "Euro Dollars. " + GermanyNote);
    QCOMPARE(text("lblCodeTo"), "JPY");
    QCOMPARE(box("MaskEntry2"), todays(182.50));
    QCOMPARE(child<QLabel>("Label2")->toolTip(), QString());
    QCOMPARE(m_window->rateFromDefault(), box("MaskEntry"));
    QCOMPARE(m_window->rateToDefault(), box("MaskEntry2"));
    // Nothing moved to make room for the note.
    QList<QRect> now;
    for (const QWidget *w : child<QWidget>("Frame1")->findChildren<QWidget *>())
        now << w->geometry();
    QCOMPARE(now, places);

    // One euro is the ECB's 182.50 yen, to the cent through the boxes' eight digits.
    calculate();
    QCOMPARE(cell(1, 1), fromUsForm("182.50"));
    // The card shows the same figures, names the rates' source and day, and says what Germany uses.
    const card::ChartData data = m_window->chartData();
    const std::array<card::PanelLayout, 2> panels = cardOf(data);
    const QList<card::ChartText> figures = panels[0].texts(ChartPart::Role::Figure);
    QCOMPARE(figures.size(), 80);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(figures[r * 4 + c].text, cell(r + 1, c));
    for (const card::PanelLayout &panel : panels) {
        const QStringList rateLines = headingLines(panel, ChartPart::Role::Rate);
        QCOMPARE(rateLines.size(), 2);
        for (const QString &line : rateLines)
            QVERIFY2(line.endsWith(u'|' + FromFile), qPrintable(line));
        QCOMPARE(headingLines(panel, ChartPart::Role::Replaced).join(u' '), GermanyNote);
    }
    QCOMPARE(headingLines(panels[0], ChartPart::Role::Rate).first(),
             QStringLiteral("%1 USD = %2 EUR|%3").arg(QLocale().toString(1), todays(1), FromFile));

    // A refused rate brings today's rate back, not 2001's.
    auto *destination = child<QLineEdit>("MaskEntry2");
    QTest::mouseClick(destination, Qt::LeftButton);
    destination->selectAll();
    QTest::keyClicks(destination, QStringLiteral("yen"));
    calculate();
    QCOMPARE(platform::takeRecordedMessages(), QStringList{checkRate(QStringLiteral("yen"), todays(182.50))});
    QCOMPARE(box("MaskEntry2"), todays(182.50));
}

void tst_TodaysRates::picksWithTodaysRates_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("mark"); // on the card's rate line
    QTest::addColumn<QString>("note");

    QTest::newRow("Turkey in today's lira")
        << "Turkey"
        << "TRY" << todays(49.7625) << FromFile
        << QString("Turkey has used the lira since 2005 (1 TRY = %1 TRL)").arg(fromUsForm("1,000,000"));
    QTest::newRow("Switzerland") << "Switzerland"
                                 << "CHF" << todays(0.9271) << FromFile << "";
    QTest::newRow("India, which the file lacks") << "India"
                                                 << "INR" << builtIn("India") << BuiltIn << "";
    QTest::newRow("gold, which the ECB does not price") << "Gold"
                                                        << "XAU" << builtIn("Gold") << BuiltIn << "";
    // The Cypriot pound, gone to the euro, which the ECB's file implies.
    QTest::newRow("Cyprus")
        << "Cyprus"
        << "EUR" << todays(1) << FromFile
        << QString("Cyprus has used the euro since 2008 (1 EUR = %1 CYP)").arg(fromUsForm("0.585274"));
}

// Either side, picked after the rates are in: its code, rate and note, and the card's mark for it.
void tst_TodaysRates::picksWithTodaysRates()
{
    QFETCH(QString, country);
    QFETCH(QString, code);
    QFETCH(QString, rate);
    QFETCH(QString, mark);
    QFETCH(QString, note);
    bringInRates();
    pick("List1", QStringLiteral("United States"));
    pick("List2", country);
    QCOMPARE(text("lblCodeTo"), code);
    QCOMPARE(box("MaskEntry2"), rate);
    QCOMPARE(child<QLabel>("lblCodeTo")->toolTip(), note);
    pick("List1", country);
    QCOMPARE(text("lblCodeFrom"), code);
    QCOMPARE(box("MaskEntry"), rate);
    pick("List2", QStringLiteral("United States"));
    const std::array<card::PanelLayout, 2> panels = cardOf(m_window->chartData());
    const QStringList front = headingLines(panels[0], ChartPart::Role::Rate);
    QCOMPARE(front.size(), 2);
    QVERIFY2(front[0].endsWith(u'|' + mark), qPrintable(front[0]));
    // The dollar side says what every rate is against, whatever file the rates came from.
    QCOMPARE(front[1], QStringLiteral("Every rate here is per US dollar"));
    QCOMPARE(headingLines(panels[0], ChartPart::Role::Replaced).join(u' '), note);
}

// Rates brought in after the picks: a box still holding its side's rate takes today's at once; a
// typed rate stays, the dialog says so, and a table calculated before is out of date.
void tst_TodaysRates::sidesPickedBeforeTakeThemUnlessTyped()
{
    pick("List1", QStringLiteral("Germany"));
    pick("List2", QStringLiteral("Japan"));
    const QString typed = fromUsForm("150.5");
    child<QLineEdit>("MaskEntry2")->setText(typed);
    calculate();
    QVERIFY(!cell(1, 1).isEmpty());
    const QStringList amounts{cell(1, 0), cell(20, 2)};
    QVERIFY(m_window->chartData().notice.isEmpty());

    QString kept;
    bringInRates(nullptr, &kept);
    QCOMPARE(kept, "The destination rate box keeps the rate you typed; pick its country again for today's rate.");
    QCOMPARE(text("lblCodeFrom"), "EUR");
    QCOMPARE(box("MaskEntry"), todays(1));
    QCOMPARE(m_window->rateFromDefault(), todays(1));
    QCOMPARE(text("lblCodeTo"), "JPY");
    QCOMPARE(box("MaskEntry2"), typed);
    QCOMPARE(m_window->rateToDefault(), builtIn("Japan"));
    // The table stays as calculated, amounts and all, and the card says it no longer matches the boxes.
    QCOMPARE((QStringList{cell(1, 0), cell(20, 2)}), amounts);
    const card::ChartData data = m_window->chartData();
    QVERIFY(!data.notice.isEmpty());
    QCOMPARE(data.origin.code, "DEM");

    // Picked again, the destination takes today's rate too.
    pick("List2", QStringLiteral("Japan"));
    QCOMPARE(box("MaskEntry2"), todays(182.50));
}

void tst_TodaysRates::currencyOfTheRatesDay_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("rateLine"); // the end of the card's line for the side
    QTest::addColumn<QString>("note");

    const QString api = QStringLiteral("currency-api, 29 Sep 2026");
    const QString dollarLine = QStringLiteral("Every rate here is per US dollar");
    QTest::newRow("American Samoa-ESP, never in euros")
        << CurrencyApi << "American Samoa-ESP"
        << "USD" << rates::rateBoxText(1) << dollarLine << "American Samoa-ESP uses the US dollar";
    QTest::newRow("East Timor, no longer in rupiahs")
        << CurrencyApi << "East Timor"
        << "USD" << rates::rateBoxText(1) << dollarLine << "East Timor has used the US dollar since 2000";
    QTest::newRow("Guinea-Bissau") << CurrencyApi << "Guinea-Bissau"
                                   << "XOF" << rates::rateBoxText(562.99) << api
                                   << "Guinea-Bissau has used the West African CFA franc since 1997 (1 XOF = 1 XAF)";
    QTest::newRow("Eritrea-ETB") << CurrencyApi << "Eritrea-ETB"
                                 << "ERN" << rates::rateBoxText(15) << api
                                 << "Eritrea-ETB has used the nakfa since 1997 (1 ERN = 1 ETB)";
    QTest::newRow("Zimbabwe, not the leftover dollar")
        << CurrencyApi << "Zimbabwe"
        << "ZWG" << rates::rateBoxText(26.849) << api << "Zimbabwe has used the ZiG since 2024";
    QTest::newRow("Montenegro & Serbia")
        << CurrencyApi << "Montenegro & Serbia"
        << "RSD" << rates::rateBoxText(100.58) << api
        << "Serbia has used the code RSD for the Serbian dinar since 2006; Montenegro has used the euro since 2002";
    QTest::newRow("Croatia, rates of 2022: the kuna")
        << Ecb2022 << "Croatia"
        << "HRK" << rates::rateBoxText(7.5172 / 1.0163) << "ECB, 8 Jul 2022"
        << "";
    QTest::newRow("Croatia, rates of 2026: the euro")
        << Fixture << "Croatia"
        << "EUR" << todays(1) << FromFile
        << QString("Croatia has used the euro since 2023 (1 EUR = %1 HRK)").arg(fromUsForm("7.53450"));
}

// The destination in the currency its country paid in on the rates' day, with the line that says
// why, in the window and on the card.
void tst_TodaysRates::currencyOfTheRatesDay()
{
    QFETCH(QString, file);
    QFETCH(QString, country);
    QFETCH(QString, code);
    QFETCH(QString, rate);
    QFETCH(QString, rateLine);
    QFETCH(QString, note);
    bringInRates(nullptr, nullptr, file);
    pick("List1", QStringLiteral("Japan"));
    pick("List2", country);
    QCOMPARE(text("lblCodeTo"), code);
    QCOMPARE(box("MaskEntry2"), rate);
    for (const char *label : {"lblCodeTo", "lblTitle2", "Label2"})
        QCOMPARE(child<QLabel>(label)->toolTip(), note);
    const std::array<card::PanelLayout, 2> panels = cardOf(m_window->chartData());
    const QStringList front = headingLines(panels[0], ChartPart::Role::Rate);
    QCOMPARE(front.size(), 2);
    QVERIFY2(front[1].endsWith(rateLine), qPrintable(front[1]));
    QCOMPARE(headingLines(panels[0], ChartPart::Role::Replaced).join(u' '), note);
}

QTEST_MAIN(tst_TodaysRates)
#include "tst_todaysrates.moc"
