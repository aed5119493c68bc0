// SPDX-License-Identifier: GPL-3.0-or-later
#include "card/decisions/chartnotice.h"

#include "core/calculate.h"

#include "common/testsupport.h"
#include "localesupport.h"

#include <QTest>

using namespace travamint;

Q_DECLARE_METATYPE(BoxState)

namespace {

// Where the notices are checked: each decimal and group sign, lakhs, Arabic digits, and C.
const QStringList NoticeLocales{"en_US", "de_DE", "fr_FR", "de_CH", "hi_IN", "ar_EG", "C"};

QString originDiffers(const QString &holds, const QString &used)
{
    return "The origin box holds " + holds + "; this card was calculated with " + used +
           ". Close this preview and choose Calculate to use " + holds + ".";
}

QString destinationDiffers(const QString &holds, const QString &used)
{
    return "The destination box holds " + holds + "; this card was calculated with " + used +
           ". Close this preview and choose Calculate to use " + holds + ".";
}

// A typed text as the notice shows it: the direction marks some locales put in their signs (ar_EG's
// minus is U+061C then "-") show as their code points.
QString marked(QString typed)
{
    return typed.replace(QChar(0x061C), QStringLiteral("<U+061C>"))
        .replace(QChar(0x200E), QStringLiteral("<U+200E>"))
        .replace(QChar(0x200F), QStringLiteral("<U+200F>"));
}

QString unreadable(const char *box, const QString &typed, const QString &used)
{
    return QStringLiteral("The %1 box holds \u2068%2\u2069, which is not a rate Calculate can use; this card was "
                          "calculated with %3. Close this preview, correct the rate and choose Calculate.")
        .arg(QLatin1String(box), typed, used);
}

const QString NotCalculated = QStringLiteral("This card shows the amounts only: the table has not been calculated "
                                             "yet. Close this preview and choose Calculate to fill in the "
                                             "equivalents.");

} // namespace

class TestChartNotice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { failOnQtWarnings(); }

    void notice_data();
    void notice();
    void noneRightAfterCalculate_data();
    void noneRightAfterCalculate();
};

void TestChartNotice::notice_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<double>("usedOrigin");
    QTest::addColumn<double>("usedDestination");
    QTest::addColumn<BoxState>("originState");
    QTest::addColumn<BoxState>("destinationState");
    QTest::addColumn<QString>("text");

    const auto same = BoxState::Same;
    const auto differs = BoxState::Differs;
    const auto unread = BoxState::Unreadable;

    // The example of the window: Algeria's 77.45 calculated, then 140 typed.
    QTest::newRow("en_US literal")
        << "en_US"
        << "140"
        << "143" << true << 77.45 << 143.0 << differs << same
        << "The origin box holds 140; this card was calculated with 77.45. Close this preview and choose "
           "Calculate to use 140.";

    for (const QString &name : NoticeLocales) {
        const QLocale locale = testLocale(name);
        const auto l = [&](const char *text) { return inLocale(QString::fromLatin1(text), locale); };
        const auto row = [&](const char *what) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(name), what);
        };

        row("same rates") << name << l("77P45") << l("143") << true << 77.45 << 143.0 << same << same << QString();
        // Written otherwise, read alike: trailing zeros, groups, ASCII digits under ar_EG.
        row("same rate, trailing zeros") << name << l("140P00") << l("143") << true << 140.0 << 143.0 << same << same
                                         << QString();
        row("same rate, grouped") << name << l("1G270P5") << l("3P6727") << true << 1270.5 << 3.6727 << same << same
                                  << QString();
        row("same rate, ASCII digits") << name << QString("140") << l("143") << true << 140.0 << 143.0 << same << same
                                       << QString();

        row("origin differs") << name << l("140") << l("143") << true << 77.45 << 143.0 << differs << same
                              << originDiffers(l("140"), l("77P45"));
        // The rates as the card writes them: grouped, every decimal the rate carries.
        row("origin differs, written as the card does")
            << name << l("1270000") << l("143") << true << 77.45 << 143.0 << differs << same
            << originDiffers(l(name == u"hi_IN" ? "12G70G000" : "1G270G000"), l("77P45"));
        row("gold's small rate") << name << l("0P0005") << l("143") << true << 0.00386494 << 143.0 << differs << same
                                 << originDiffers(l("0P0005"), l("0P00386494"));
        // After a refused rate: the box holds the catalogue rate again, the table the last good rate.
        row("restored to the catalogue rate") << name << l("143") << l("3P6727") << true << 150.0 << 3.6727 << differs
                                              << same << originDiffers(l("143"), l("150"));
        row("destination differs") << name << l("77P45") << l("150") << true << 77.45 << 143.0 << same << differs
                                   << destinationDiffers(l("150"), l("143"));
        row("both differ") << name << l("140") << l("150") << true << 77.45 << 143.0 << differs << differs
                           << "The origin box holds " + l("140") + " and the destination box " + l("150") +
                                  "; this card was calculated with " + l("77P45") + " and " + l("143") +
                                  ". Close this preview and choose Calculate to use them.";

        row("origin unreadable") << name << QString("abc") << l("143") << true << 77.45 << 143.0 << unread << same
                                 << unreadable("origin", "abc", l("77P45"));
        row("destination 0") << name << l("77P45") << l("0") << true << 77.45 << 143.0 << same << unread
                             << unreadable("destination", l("0"), l("143"));
        // Calculate checks the origin first; so does the notice.
        row("both unreadable") << name << l("-1") << QString("x") << true << 77.45 << 143.0 << unread << unread
                               << unreadable("origin", marked(l("-1")), l("77P45"));
        row("destination unreadable, origin differs") << name << l("140") << QString("x") << true << 77.45 << 143.0
                                                      << differs << unread << unreadable("destination", "x", l("143"));
        row("origin empty") << name << QString() << l("143") << true << 77.45 << 143.0 << unread << same
                            << "The origin box is empty; this card was calculated with " + l("77P45") +
                                   ". Close this preview, type a rate and choose Calculate.";
        row("destination empty") << name << l("77P45") << QString() << true << 77.45 << 143.0 << same << unread
                                 << "The destination box is empty; this card was calculated with " + l("143") +
                                        ". Close this preview, type a rate and choose Calculate.";

        row("never calculated") << name << l("77P45") << l("143") << false << 0.0 << 0.0 << differs << differs
                                << NotCalculated;
        row("never calculated, unreadable box")
            << name << l("77P45") << QString("abc") << false << 0.0 << 0.0 << differs << unread << NotCalculated;
    }

    // Ambiguous groups read as no rate, as Calculate reads them.
    QTest::newRow("en_US: 1,270 is no rate")
        << "en_US"
        << "1,270"
        << "143" << true << 1270.0 << 143.0 << unread << same << unreadable("origin", "1,270", "1,270");
    QTest::newRow("de_DE: 8.268 is no rate")
        << "de_DE"
        << "8.268"
        << "143" << true << 8268.0 << 143.0 << unread << same << unreadable("origin", "8.268", "8.268");
    QTest::newRow("de_DE: 140,00 against 140") << "de_DE"
                                               << "140,00"
                                               << "143" << true << 140.0 << 143.0 << same << same << QString();
    QTest::newRow("de_DE: 3.6727 is no rate")
        << "de_DE"
        << "3.6727"
        << "143" << true << 3.6727 << 143.0 << unread << same << unreadable("origin", "3.6727", "3,6727");
    // A "%2" typed into the box stays as typed, and an override in it turns neither the sentence nor
    // the typed text round: it shows as its code point.
    QTest::newRow("percent signs and an override stay as typed")
        << "en_US" << QStringLiteral("%2\u202e5.1") << "143" << true << 77.45 << 143.0 << unread << same
        << unreadable("origin", QStringLiteral("%2<U+202E>5.1"), "77.45");
}

void TestChartNotice::notice()
{
    QFETCH(QString, localeName);
    QFETCH(QString, origin);
    QFETCH(QString, destination);
    QFETCH(bool, calculated);
    QFETCH(double, usedOrigin);
    QFETCH(double, usedDestination);
    QFETCH(BoxState, originState);
    QFETCH(BoxState, destinationState);
    QFETCH(QString, text);

    const std::optional<CalculatedRates> used =
        calculated ? std::optional(CalculatedRates{usedOrigin, usedDestination}) : std::nullopt;
    const ChartNotice notice = chartNotice(origin, destination, used, testLocale(localeName));
    QCOMPARE(notice.origin, originState);
    QCOMPARE(notice.destination, destinationState);
    QCOMPARE(notice.calculated, calculated);
    QCOMPARE(notice.text, text);
    // The table is dimmed exactly when a calculated card would need a word.
    QCOMPARE(notice.outOfDate(), calculated && !text.isEmpty());
}

void TestChartNotice::noneRightAfterCalculate_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("destination");

    for (const QString &name : NoticeLocales) {
        const QLocale locale = testLocale(name);
        const auto l = [&](const char *text) { return inLocale(QString::fromLatin1(text), locale); };
        QTest::addRow("%s: catalogue rates", qPrintable(name)) << name << l("3P6727") << l("143");
        QTest::addRow("%s: blanks and trailing zeros", qPrintable(name)) << name << " " + l("140P000 ") << l("143P0");
        QTest::addRow("%s: grouped, many decimals", qPrintable(name)) << name << l("1G234P56789") << l("0P1");
        QTest::addRow("%s: exponent", qPrintable(name)) << name << QString("1e2") << l("0P00386494");
        QTest::addRow("%s: ASCII digits", qPrintable(name)) << name << QString("12") << QString("2");
    }
}

void TestChartNotice::noneRightAfterCalculate()
{
    QFETCH(QString, localeName);
    QFETCH(QString, origin);
    QFETCH(QString, destination);

    // Whatever Calculate reads and fills the table with, the same boxes match it.
    const QLocale locale = testLocale(localeName);
    CalcInput in;
    in.originCountry = QStringLiteral("Algeria");
    in.destinationCountry = QStringLiteral("Albania");
    in.originRate = origin;
    in.destinationRate = destination;
    const CalcOutcome outcome = decideCalculate(in, locale);
    QVERIFY2(outcome.fill, qPrintable(outcome.message));
    const ChartNotice notice =
        chartNotice(origin, destination, CalculatedRates{outcome.originRate, outcome.destinationRate}, locale);
    QCOMPARE(notice.text, QString());
    QVERIFY(!notice.outOfDate());
}

QTEST_GUILESS_MAIN(TestChartNotice)
#include "tst_chartnotice.moc"
