// SPDX-License-Identifier: GPL-3.0-or-later
// Today's rates in the real main window: brought in from a file through the menu and the dialog,
// then picks, Calculate, the card and a refused rate, as a traveller meets them.

#include "app/cornerline.h"
#include "app/frmconvertDemo.h"
#include "card/chartlayout.h"
#include "catalogue/catalogue.h"
#include "localesupport.h"
#include "messages.h"
#include "modal.h"
#include "platform/announce.h"
#include "platform/messagebox.h"
#include "drawing/twips.h"
#include "rates/resolve.h"
#include "core/numbers.h"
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
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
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

// A day as the window and the card write it, under the locales these tests run in.
QString dayText(const QDate &day)
{
    return QLocale::c().toString(day, QStringLiteral("d MMM yyyy"));
}

// The fixture's rates as if published the given days before today.
QByteArray fixtureOf(int daysOld)
{
    QFile fixture(Fixture);
    if (!fixture.open(QIODevice::ReadOnly))
        qFatal("no fixture");
    return fixture.readAll().replace("2026-12-18",
                                     QDate::currentDate().addDays(-daysOld).toString(Qt::ISODate).toLatin1());
}

// Every control's place in the window and every command's place on the menu bar; the announcer,
// made by the first announcement, takes no room.
QList<QRect> places(QMainWindow *window)
{
    QList<QRect> out;
    for (const QWidget *w : window->findChildren<QWidget *>())
        if (!w->isWindow() && !w->size().isEmpty())
            out << QRect(w->mapTo(window, QPoint()), w->size());
    for (QAction *a : window->menuBar()->actions())
        out << window->menuBar()->actionGeometry(a);
    return out;
}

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
    void aRefusedRateComesBackAsTheRateInUse_data();
    void aRefusedRateComesBackAsTheRateInUse();
    void theRatesInUseAndEachSideInSight_data();
    void theRatesInUseAndEachSideInSight();
    void theLineMovesNothing();

private:
    // Alt+R, "From a file…" with the file, and Close; the dialog's summary and its word on typed rates.
    void bringInRates(QString *summary = nullptr, QString *kept = nullptr, const QString &file = Fixture);
    // The fixture as if published daysOld days before today, brought in the same way.
    void bringInRatesOf(int daysOld);
    // The last words told a screen reader; empty when none were.
    QString told() const
    {
        const auto *announcer = m_window->findChild<platform::Announcer *>();
        return announcer ? announcer->accessibleName() : QString();
    }
    void typeOver(const char *name, const QString &text)
    {
        auto *rate = child<QLineEdit>(name);
        QTest::mouseClick(rate, Qt::LeftButton);
        rate->selectAll();
        QTest::keyClicks(rate, text);
    }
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
    QTemporaryDir m_files;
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

void tst_TodaysRates::bringInRatesOf(int daysOld)
{
    QFile file(m_files.filePath(QStringLiteral("eurofxref-%1.xml").arg(daysOld)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(fixtureOf(daysOld)) > 0);
    file.close();
    bringInRates(nullptr, nullptr, file.fileName());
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
    // Refused, the typed rate makes way for today's.
    QCOMPARE(m_window->rateToDefault(), todays(182.50));
    // The table stays as calculated, amounts and all, and the card says it no longer matches the boxes.
    QCOMPARE((QStringList{cell(1, 0), cell(20, 2)}), amounts);
    const card::ChartData data = m_window->chartData();
    QVERIFY(!data.notice.isEmpty());
    QCOMPARE(data.origin.code, "DEM");

    // Picked again, the destination takes today's rate too.
    pick("List2", QStringLiteral("Japan"));
    QCOMPARE(box("MaskEntry2"), todays(182.50));
}

void tst_TodaysRates::aRefusedRateComesBackAsTheRateInUse_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("typedBefore"); // into the box before the rates came in
    QTest::addColumn<QString>("restored");
    QTest::addColumn<QString>("code"); // the side's code once restored
    QTest::addColumn<QString>("mark"); // on the card's rate line of the side
    QTest::addColumn<QString>("said"); // to a screen reader

    QTest::newRow("typed before the rates came in")
        << "MaskEntry2"
        << "Germany"
        << "Japan" << true << todays(182.50) << "JPY" << FromFile << "Japan: ECB, 18 Dec 2026";
    QTest::newRow("typed once they were in")
        << "MaskEntry2"
        << "Germany"
        << "Japan" << false << todays(182.50) << "JPY" << FromFile << "Japan: ECB, 18 Dec 2026";
    QTest::newRow("a currency the rates lack")
        << "MaskEntry2"
        << "Germany"
        << "India" << true << builtIn("India") << "INR" << BuiltIn << "India: built-in rate (mid-2001)";
    // The mark went with the labels of 2001, which the restore brings up to date.
    QTest::newRow("a gone currency typed before")
        << "MaskEntry"
        << "Germany"
        << "Japan" << true << todays(1) << "EUR" << FromFile << "Germany: ECB, 18 Dec 2026";
}

// Pick, maybe type, bring in the rates, type a text that is no rate, Calculate: the rate put back is
// the one in use for that currency, and the card and a screen reader say where it came from.
void tst_TodaysRates::aRefusedRateComesBackAsTheRateInUse()
{
    QFETCH(QString, box);
    QFETCH(QString, origin);
    QFETCH(QString, destination);
    QFETCH(bool, typedBefore);
    QFETCH(QString, restored);
    QFETCH(QString, code);
    QFETCH(QString, mark);
    QFETCH(QString, said);
    const char *name = box == u"MaskEntry" ? "MaskEntry" : "MaskEntry2";
    const bool isOrigin = box == u"MaskEntry";
    pick("List1", origin);
    pick("List2", destination);
    if (typedBefore)
        typeOver(name, QStringLiteral("150"));
    QString kept;
    bringInRates(nullptr, &kept);
    QCOMPARE(kept.isEmpty(), !typedBefore);
    typeOver(name, QStringLiteral("abc"));
    calculate();
    QCOMPARE(platform::takeRecordedMessages(), QStringList{checkRate(QStringLiteral("abc"), restored)});
    QCOMPARE(box == u"MaskEntry" ? this->box("MaskEntry") : this->box("MaskEntry2"), restored);
    QCOMPARE(text(isOrigin ? "lblCodeFrom" : "lblCodeTo"), code);
    QCOMPARE(told(), said);
    const QStringList front = headingLines(cardOf(m_window->chartData())[0], ChartPart::Role::Rate);
    QCOMPARE(front.size(), 2);
    const QString line = front[isOrigin ? 0 : 1];
    QVERIFY2(line.endsWith(u'|' + mark), qPrintable(line));
    QVERIFY2(line.contains(restored + u' ' + code), qPrintable(line));
}

void tst_TodaysRates::theRatesInUseAndEachSideInSight_data()
{
    QTest::addColumn<int>("daysOld"); // of the rates brought in before the picks; -1: none
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("typed"); // into the destination box once picked
    QTest::addColumn<QString>("line");  // as a screen reader and the tooltip have it
    QTest::addColumn<QString>("shown"); // as the room lets the line show it
    QTest::addColumn<QString>("said");  // to a screen reader by the last step

    const QString ecb = "ECB rates of " + dayText(QDate::currentDate().addDays(-16)) + ", 16 days old";
    QTest::newRow("the built-in rates") << -1 << "Japan"
                                        << ""
                                        << "Built-in rates of mid-2001"
                                        << "Built-in rates of mid-2001"
                                        << "";
    // Typing is heard as it is typed; the line shows its mark.
    QTest::newRow("a typed one among the built-in rates") << -1 << "Japan"
                                                          << "150"
                                                          << "Built-in rates of mid-2001; Japan: your rate"
                                                          << "Built-in rates; Japan: typed"
                                                          << "";
    QTest::newRow("the day's on both sides") << 16 << "Japan"
                                             << "" << ecb << "ECB, 16 days old"
                                             << "";
    // Where the rates' short form leaves no room for the side, the side is named all the same.
    QTest::newRow("a built-in one among the day's") << 16 << "India"
                                                    << "" << ecb + "; India: built-in rate (mid-2001)"
                                                    << "ECB; India: built-in"
                                                    << "India: built-in rate (mid-2001)";
    QTest::newRow("a typed one among the day's") << 16 << "Japan"
                                                 << "150" << ecb + "; Japan: your rate"
                                                 << "ECB; Japan: typed"
                                                 << "";
    QTest::newRow("rates of today") << 0 << "Japan"
                                    << ""
                                    << "ECB rates of " + dayText(QDate::currentDate())
                                    << "ECB rates of " + dayText(QDate::currentDate()) << "";
}

// Without opening anything, the menu bar's corner says which rates are in use, of which day and how
// old, and names a side whose rate is not of them, in as many words as fit.
void tst_TodaysRates::theRatesInUseAndEachSideInSight()
{
    QFETCH(int, daysOld);
    QFETCH(QString, destination);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, shown);
    QFETCH(QString, said);
    if (daysOld >= 0)
        bringInRatesOf(daysOld);
    pick("List1", QStringLiteral("Germany"));
    const QString before = told();
    pick("List2", destination);
    if (!typed.isEmpty())
        typeOver("MaskEntry2", typed);
    auto *corner = child<app::CornerLine>("lblRatesInUse");
    QCOMPARE(corner->text(), line);
    QCOMPARE(corner->toolTip(), line);
    QCOMPARE(corner->accessibleName(), line);
    QCOMPARE(corner->shownText(), shown);
    QVERIFY(corner->fontMetrics().horizontalAdvance(shown) <= corner->textRect().width());
    // Drawn clear of the window's edge, as the commands are drawn clear of each other.
    const QImage drawn = corner->grab().toImage();
    int inkRight = -1;
    for (int x = 0; x < drawn.width(); ++x)
        for (int y = 0; y < drawn.height(); ++y)
            if (qGray(drawn.pixel(x, y)) < 128)
                inkRight = x;
    QVERIFY(inkRight >= 0);
    QVERIFY2(drawn.width() - 1 - inkRight >= corner->fontMetrics().averageCharWidth() - 1,
             qPrintable(QStringLiteral("ink %1 px from the edge").arg(drawn.width() - 1 - inkRight)));
    QCOMPARE(told(), said.isEmpty() ? before : said);
}

// The line takes the bar's free end and no more: the bar is as tall as it is without it, every
// command stands where it would, and nothing in the window moves whatever the line says.
void tst_TodaysRates::theLineMovesNothing()
{
    QMenuBar *bar = m_window->menuBar();
    QMenuBar bare;
    bare.addActions(bar->actions());
    bare.resize(bar->width(), bare.sizeHint().height());
    QCOMPARE(bar->height(), bare.sizeHint().height());
    QCOMPARE(m_window->height(), bare.sizeHint().height() + drawing::twips(6585));
    QCOMPARE(m_window->centralWidget()->y(), bar->height());
    QAction *last = bar->actions().constLast();
    for (QAction *a : bar->actions())
        QCOMPARE(bar->actionGeometry(a), bare.actionGeometry(a));
    QVERIFY(bar->rect().contains(bar->actionGeometry(last)));
    const QWidget *line = child<app::CornerLine>("lblRatesInUse");
    const QRect onBar(bar->mapFrom(m_window.get(), line->pos()), line->size());
    QVERIFY(onBar.left() > bar->actionGeometry(last).right());
    QCOMPARE(onBar.right(), bar->rect().right());
    QCOMPARE(onBar.height(), bar->height());

    const QList<QRect> start = places(m_window.get());
    bringInRatesOf(3000);
    QCOMPARE(places(m_window.get()), start);
    pick("List1", QStringLiteral("Heard Island & McDonald Islands"));
    pick("List2", QStringLiteral("British Indian Ocean Territory"));
    typeOver("MaskEntry", QStringLiteral("1234567890"));
    QCOMPARE(places(m_window.get()), start);
    QCOMPARE(bar->height(), bare.sizeHint().height());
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
