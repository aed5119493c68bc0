// SPDX-License-Identifier: GPL-3.0-or-later
// The "Today's Rates" dialog through its own widgets and real events: files brought in and refused,
// rates saved as they came, and fetches from a server of the test's own on 127.0.0.1.

#include "catalogue/catalogue.h"
#include "common/filesizelimit.h"
#include "fetch/httpresponder.h"
#include "localesupport.h"
#include "modal.h"
#include "platform/announce.h"
#include "platform/messagebox.h"
#include "rates/resolve.h"
#include "rates/ui/frmrates.h"
#include "ratesdata.h"
#include "table/calculate.h"
#include "table/numbers.h"
#include "testsupport.h"
#include "windowparts.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace travamint;
using travamint::rates::BroughtRates;
using travamint::rates::frmRates;

namespace {

const QString Unchanged = QStringLiteral("The rates in use are unchanged.");

// A rates file of the day given, per dollar.
QByteArray datedRates(QDate date)
{
    return R"({"date": ")" + date.toString(Qt::ISODate).toLatin1() + R"(", "usd": {"eur": 0.86, "jpy": 156.65}})";
}

const QString EcbSummary = QStringLiteral("In use: ECB rates of 18 Dec 2026, for 53 of the 179 currencies.");

// A file of each kind of publisher: what it is called, which says nothing of its content, its
// bytes, and the summary and the saved file's name that must read right for it.
void addPublisherRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("savedName");
    QTest::newRow("the ECB's daily XML") << "rates.txt" << ratesDataFile("eurofxref-daily.xml") << EcbSummary
                                         << "ECB rates 2026-12-18.xml";
    QTest::newRow("currency-api's JSON") << "usd" << ratesDataFile("currency-api-usd.json")
                                         << "In use: currency-api rates of 18 Dec 2026, for 179 of the 179 currencies."
                                         << "currency-api rates 2026-12-18.json";
    QTest::newRow("a service that names its host")
        << "latest"
        << QByteArray(R"({"provider": "https://www.exchangerate-api.com", "base": "USD", "date": "2026-12-17",)"
                      R"( "rates": {"USD": 1, "EUR": 0.862, "GBP": 0.748}})")
        << "In use: exchangerate-api.com rates of 17 Dec 2026, for 26 of the 179 currencies."
        << "exchangerate-api.com rates 2026-12-17.json";
    QTest::newRow("a file that names only its base")
        << "rates.json" << QByteArray(R"({"base":"EUR","date":"2026-12-18","rates":{"USD":1.16,"JPY":182.5}})")
        << "In use: EUR-based rates of 18 Dec 2026, for 26 of the 179 currencies."
        << "EUR-based rates 2026-12-18.json";
}

} // namespace

class tst_RatesDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensReadyForTheKeyboard();
    void choosingASourceShowsItsAddress();
    void fileBroughtIn_data();
    void fileBroughtIn();
    void fileRefused_data();
    void fileRefused();
    void outOfDateRatesAreCalledSo_data();
    void outOfDateRatesAreCalledSo();
    void summaryFiguresFollowTheFigureDigits();
    void typedRatesKeptAreSaid_data();
    void typedRatesKeptAreSaid();
    void savesTheBytesAsReceived_data();
    void savesTheBytesAsReceived();
    void saveSaysWhereThoughThePathIsLong();
    void saveFailureNamesTheFile();
    void saveOntoAFullDiskKeepsTheOldFile();
    void fetch_data();
    void fetch();
    void cancelAnswersAtOnce_data();
    void cancelAnswersAtOnce();

private:
    // A dialog shown as the window shows it, with the rates it was handed; apply records each call.
    void open(const std::optional<BroughtRates> &current = std::nullopt);
    // Chooses "From a file…" and answers its dialog with path.
    void bringInFile(const QString &path);
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Chooses "Save these rates…" and answers its dialog with path; gives the name it suggested.
    QString saveAs(const QString &path);
    template <class T> T *child(const char *name) const { return namedChild<T>(m_dialog.get(), name); }
    QString summary() const { return child<QLabel>("lblSummary")->text(); }
    QString announced() const
    {
        auto *announcer = m_dialog->findChild<platform::Announcer *>();
        return announcer ? announcer->accessibleName() : QString();
    }

    std::unique_ptr<frmRates> m_dialog;
    QList<BroughtRates> m_applied;
    rates::AppliedRates m_answer;
    QTemporaryDir m_dir;
    HttpResponder *m_http = nullptr;
};

void tst_RatesDialog::initTestCase()
{
    failOnQtWarnings();
    platform::recordMessages(true);
    frmRates::setFetchModuleFolder(qEnvironmentVariable("TRAVAMINT_BIN_DIR"));
    QVERIFY(m_dir.isValid());
    m_http = new HttpResponder(new QTcpServer(this));
    QVERIFY(m_http->isListening());
    m_http->route("/eurofxref-daily.xml", Answer::ok(ratesDataFile("eurofxref-daily.xml")));
    m_http->route("/error-page.json", Answer::ok("<!DOCTYPE html><html><body>Service unavailable</body></html>"));
    m_http->route("/silent.xml", {"HTTP/1.1 200 OK", {}, {}, Answer::Pace::Never});
}

void tst_RatesDialog::init()
{
    m_applied.clear();
    m_answer = {};
}

void tst_RatesDialog::cleanup()
{
    m_dialog.reset();
    const QStringList unexpected = platform::takeRecordedMessages();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'|')));
}

void tst_RatesDialog::open(const std::optional<BroughtRates> &current)
{
    m_dialog = std::make_unique<frmRates>(nullptr, current, [this](const BroughtRates &brought) {
        m_applied << brought;
        return m_answer;
    });
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

void tst_RatesDialog::bringInFile(const QString &path)
{
    const auto answered = onModal(QStringLiteral("ratesFileDialog"), [&](QWidget *d) { answerFileDialog(d, path); });
    QTest::mouseClick(child<QPushButton>("cmdFile"), Qt::LeftButton);
    QVERIFY(*answered);
}

QString tst_RatesDialog::saveAs(const QString &path)
{
    QString suggested;
    const auto answered = onModal(QStringLiteral("ratesFileDialog"), [&](QWidget *d) {
        suggested = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        answerFileDialog(d, path);
    });
    QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    if (!*answered)
        qWarning("the save dialog did not open");
    return suggested;
}

QString tst_RatesDialog::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_RatesDialog::opensReadyForTheKeyboard()
{
    open();
    QCOMPARE(summary(), "No rates brought in: the built-in rates of mid-2001 are in use.");
    QVERIFY(!child<QPushButton>("cmdSave")->isEnabled());
    QVERIFY(!child<QPushButton>("cmdCancel")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), child<QComboBox>("cboSource"));
    // Centred on its screen, as every window of the program opens.
    const QRect screen = m_dialog->screen()->geometry();
    QVERIFY(qAbs(m_dialog->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(m_dialog->frameGeometry().center().y() - screen.center().y()) <= 1);
    // Every control has a name of its own, for tests and for a screen reader.
    for (const char *name : {"fraWeb", "cboSource", "txtAddress", "cmdFetch", "prgFetch", "cmdCancel", "fraFile",
                             "cmdFile", "lblFile", "lblSummary", "cmdSave", "cmdClose"})
        QVERIFY2(!child<QWidget>(name)->accessibleName().isEmpty(), name);
    QCOMPARE(child<QLabel>("lblSummary")->accessibleName(), summary());
    // Alt+A goes to the address; Esc closes the window when nothing is being fetched.
    QTest::keyClick(m_dialog.get(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("txtAddress"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
}

void tst_RatesDialog::choosingASourceShowsItsAddress()
{
    open();
    auto *source = child<QComboBox>("cboSource");
    QCOMPARE(source->count(), 2);
    QVERIFY(source->itemText(0).contains("European Central Bank") && source->itemText(0).contains("30 currencies"));
    QVERIFY(source->itemText(1).contains("300 currencies"));
    QCOMPARE(child<QLineEdit>("txtAddress")->text(), "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
    source->setFocus();
    QTest::keyClick(source, Qt::Key_Down);
    QCOMPARE(child<QLineEdit>("txtAddress")->text(), "https://latest.currency-api.pages.dev/v1/currencies/usd.json");
}

void tst_RatesDialog::fileBroughtIn_data()
{
    addPublisherRows();
}

void tst_RatesDialog::fileBroughtIn()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sentence);
    open();
    const QString path = writeFile(name, bytes);
    bringInFile(path);
    QCOMPARE(m_applied.size(), 1);
    QCOMPARE(m_applied.first().bytes, bytes);
    QCOMPARE(m_applied.first().from, QDir::toNativeSeparators(path));
    // A warning of the rates' age may follow, as the clock says.
    QVERIFY2(summary().startsWith(sentence), qPrintable(summary()));
    QCOMPARE(announced(), summary());
    QVERIFY(child<QPushButton>("cmdSave")->isEnabled());
}

void tst_RatesDialog::fileRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an error page") << QByteArray("<!DOCTYPE html>\n<html><body>Not here</body></html>")
                                   << "is a web page, not a rates file";
    QTest::newRow("5 MiB") << QByteArray(R"({"date": "2026-12-18", "usd": {}})") + QByteArray(5 << 20, ' ')
                           << "is larger than 4 MiB";
    QTest::newRow("no dollar") << QByteArray(R"({"date": "2026-12-18", "eur": {"jpy": 182.5}})")
                               << "gives no US dollar rate";
}

// A refused file changes nothing: the rates in use stay, and the message names the file.
void tst_RatesDialog::fileRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QByteArray good = ratesDataFile("eurofxref-daily.xml");
    open(BroughtRates{*rates::readRates(good).rates, good, QStringLiteral("eurofxref-daily.xml"), {}});
    const QString before = summary();
    const QString path = writeFile(QStringLiteral("refused.json"), bytes);
    bringInFile(path);
    QCOMPARE(platform::takeRecordedMessages(),
             QStringList{isolated(QDir::toNativeSeparators(path)) + u' ' + reason + ".\n" + Unchanged});
    QVERIFY(m_applied.isEmpty());
    QCOMPARE(summary(), before);
    QVERIFY(child<QPushButton>("cmdSave")->isEnabled());
}

void tst_RatesDialog::outOfDateRatesAreCalledSo_data()
{
    QTest::addColumn<int>("daysOld");
    QTest::addColumn<QString>("warning");
    QTest::newRow("today's") << 0 << "";
    QTest::newRow("three days old") << 3 << "";
    QTest::newRow("four days old") << 4 << " Warning: these rates are 4 days old.";
    QTest::newRow("two months old") << 62 << " Warning: these rates are 2 months old.";
}

void tst_RatesDialog::outOfDateRatesAreCalledSo()
{
    QFETCH(int, daysOld);
    QFETCH(QString, warning);
    open();
    const QByteArray bytes = datedRates(QDate::currentDate().addDays(-daysOld));
    QVERIFY(m_dialog->take(bytes, QStringLiteral("rates.json")));
    const QString day = QLocale::c().toString(QDate::currentDate().addDays(-daysOld), QStringLiteral("d MMM yyyy"));
    QCOMPARE(summary(), "In use: currency-api rates of " + day + ", for 26 of the 179 currencies." + warning);
    QCOMPARE(announced(), summary());
}

// Where no face draws the locale's digits, the window writes its counts and days in 0-9 like every
// other figure, with the locale's own forms.
void tst_RatesDialog::summaryFiguresFollowTheFigureDigits()
{
    const QLocale bengali(QStringLiteral("bn_BD"));
    const DefaultLocale form{bengali};
    setFigureDigits(bengali, FigureDigits::Latin);
    const auto restore = qScopeGuard([&] { setFigureDigits(bengali, FigureDigits::Locale); });
    open();
    QVERIFY(m_dialog->take(datedRates(QDate::currentDate().addDays(-16)), QStringLiteral("rates.json")));
    const QDate day = QDate::currentDate().addDays(-16);
    QCOMPARE(summary(), QStringLiteral("In use: currency-api rates of %1 %2 %3, for 26 of the 179 currencies. "
                                       "Warning: these rates are 16 days old.")
                            .arg(day.day())
                            .arg(QLocale::c().monthName(day.month(), QLocale::ShortFormat))
                            .arg(day.year()));
}

void tst_RatesDialog::typedRatesKeptAreSaid_data()
{
    QTest::addColumn<bool>("origin");
    QTest::addColumn<bool>("destination");
    QTest::addColumn<QString>("said");
    QTest::newRow("neither") << false << false << "";
    QTest::newRow("origin") << true << false
                            << "The origin rate box keeps the rate you typed; pick its country again for today's rate.";
    QTest::newRow("destination") << false << true
                                 << "The destination rate box keeps the rate you typed; pick its country again for "
                                    "today's rate.";
    QTest::newRow("both") << true << true
                          << "Both rate boxes keep the rates you typed; pick a country again for today's rate.";
}

void tst_RatesDialog::typedRatesKeptAreSaid()
{
    QFETCH(bool, origin);
    QFETCH(bool, destination);
    QFETCH(QString, said);
    open();
    m_answer = {origin, destination};
    const QByteArray bytes = datedRates(QDate::currentDate());
    QVERIFY(m_dialog->take(bytes, QStringLiteral("rates.json")));
    QCOMPARE(child<QLabel>("lblKept")->text(), said);
    QCOMPARE(announced(), said.isEmpty() ? summary() : summary() + u' ' + said);
}

void tst_RatesDialog::savesTheBytesAsReceived_data()
{
    addPublisherRows();
}

// Saved as they came, and the window says where, in full to a screen reader and in a tooltip.
void tst_RatesDialog::savesTheBytesAsReceived()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, savedName);
    open();
    QVERIFY(m_dialog->take(bytes, QStringLiteral("rates.json")));
    const QString path = m_dir.filePath(savedName);
    QCOMPARE(saveAs(path), savedName);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), bytes);
    const QString said = "Saved as " + QDir::toNativeSeparators(path);
    QCOMPARE(announced(), said);
    auto *where = child<QLabel>("lblSaved");
    QVERIFY(where->isVisible());
    QCOMPARE(where->accessibleName(), said);
    QCOMPARE(where->toolTip(), said);
    // Whole, or its folder shortened where the window has not the room; the file's name always whole.
    QVERIFY2(where->text() == said || (where->text().startsWith("Saved as /") && where->text().contains(u'\u2026') &&
                                       where->text().endsWith(u'/' + savedName)),
             qPrintable(where->text()));
    QVERIFY(where->fontMetrics().horizontalAdvance(where->text()) <= where->width());
    // Other rates brought in are not the ones saved.
    QVERIFY(m_dialog->take(datedRates(QDate::currentDate()), QStringLiteral("rates.json")));
    QCOMPARE(where->text(), QString());
    QCOMPARE(where->accessibleName(), QString());
}

// A path far longer than the window has room for keeps its start and the file's name in sight.
void tst_RatesDialog::saveSaysWhereThoughThePathIsLong()
{
    open();
    QVERIFY(m_dialog->take(datedRates(QDate::currentDate()), QStringLiteral("rates.json")));
    const QString folder(120, u'f');
    QVERIFY(QDir(m_dir.path()).mkpath(folder));
    const QString path = m_dir.filePath(folder + QStringLiteral("/saved.json"));
    saveAs(path);
    const QString said = "Saved as " + QDir::toNativeSeparators(path);
    QCOMPARE(announced(), said);
    auto *where = child<QLabel>("lblSaved");
    QCOMPARE(where->accessibleName(), said);
    QCOMPARE(where->toolTip(), said);
    QVERIFY2(where->text().startsWith("Saved as /") && where->text().contains(u'\u2026') &&
                 where->text().endsWith("/saved.json"),
             qPrintable(where->text()));
    QVERIFY(where->fontMetrics().horizontalAdvance(where->text()) <= where->width());
}

void tst_RatesDialog::saveFailureNamesTheFile()
{
    open();
    QVERIFY(m_dialog->take(datedRates(QDate::currentDate()), QStringLiteral("rates.json")));
    // A folder that no one, not even root, may write files into.
    const QString path = QStringLiteral("/proc/travamint-rates.json");
    const auto answered = onModal(QStringLiteral("ratesFileDialog"), [&](QWidget *d) { answerFileDialog(d, path); });
    QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    QVERIFY(*answered);
    const QStringList messages = platform::takeRecordedMessages();
    QCOMPARE(messages.size(), 1);
    const QString named = "The rates could not be saved as " + isolated(path) + ":\n";
    QVERIFY2(messages.first().startsWith(named) && messages.first().size() > named.size(),
             qPrintable(messages.first()));
    QVERIFY(!QFile::exists(path));
}

// A file the disk takes only part of: refused with a message, the file that was there as it was.
void tst_RatesDialog::saveOntoAFullDiskKeepsTheOldFile()
{
    open();
    const QByteArray bytes = ratesDataFile("currency-api-usd.json");
    QVERIFY(bytes.size() > 2000);
    QVERIFY(m_dialog->take(bytes, QStringLiteral("rates.json")));
    const QString path = m_dir.filePath(QStringLiteral("full.json"));
    const QByteArray old(600, 'o');
    {
        QFile before(path);
        QVERIFY(before.open(QIODevice::WriteOnly));
        QCOMPARE(before.write(old), old.size());
    }
    const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files);
    std::shared_ptr<bool> replaced;
    const auto answered = onModal(QStringLiteral("ratesFileDialog"), [&](QWidget *d) {
        // Yes to replacing the file, as the traveller who saves over yesterday's rates answers.
        replaced = onModal(QString(), [](QWidget *box) {
            if (auto *question = qobject_cast<QMessageBox *>(box))
                question->button(QMessageBox::Yes)->click();
        });
        answerFileDialog(d, path);
    });
    {
        const FileSizeLimit full(1000);
        QTest::mouseClick(child<QPushButton>("cmdSave"), Qt::LeftButton);
    }
    QVERIFY(*answered);
    QVERIFY(replaced && *replaced);
    const QStringList messages = platform::takeRecordedMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith("The rates could not be saved as " + isolated(path) + ":\n"),
             qPrintable(messages.first()));
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), old);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), filesBefore);
}

void tst_RatesDialog::fetch_data()
{
    QTest::addColumn<QString>("typed");   // "{port}" stands for the test server's
    QTest::addColumn<QString>("failure"); // the message after the address, or empty for rates brought in
    QTest::newRow("the ECB's file") << "http://127.0.0.1:{port}/eurofxref-daily.xml"
                                    << "";
    QTest::newRow("typed without a scheme") << "127.0.0.1:{port}/eurofxref-daily.xml"
                                            << "";
    QTest::newRow("localhost without a scheme") << "localhost:{port}/eurofxref-daily.xml"
                                                << "";
    QTest::newRow("not found") << "http://127.0.0.1:{port}/missing.xml"
                               << "Could not fetch %1: the server answered 404 Not Found.";
    QTest::newRow("not found, typed without a scheme") << "127.0.0.1:{port}/missing.xml"
                                                       << "Could not fetch %1: the server answered 404 Not Found.";
    QTest::newRow("an error page served as 200") << "http://127.0.0.1:{port}/error-page.json"
                                                 << "%1 is a web page, not a rates file.";
    QTest::newRow("a broken address")
        << "https://[::1/eurofxref-daily.xml"
        << "Could not fetch %1: it is not a complete web address (one that begins with https://).";
}

// Typed and fetched from the keyboard alone: Alt+A, the address, Return. Every word of it names the
// address as typed.
void tst_RatesDialog::fetch()
{
    QFETCH(QString, typed);
    QFETCH(QString, failure);
    open();
    const QString url = typed.replace(QStringLiteral("{port}"), QString::number(QUrl(m_http->url("/")).port()));
    QTest::keyClick(m_dialog.get(), Qt::Key_A, Qt::AltModifier);
    auto *address = child<QLineEdit>("txtAddress");
    QCOMPARE(QApplication::focusWidget(), address);
    address->selectAll();
    QTest::keyClicks(address, url);
    QTest::keyClick(address, Qt::Key_Return);
    QVERIFY(m_dialog->isFetching());
    QCOMPARE(announced(), "Fetching " + url);
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isFetching(), 10000);
    QVERIFY(child<QPushButton>("cmdFetch")->isEnabled());
    if (failure.isEmpty()) {
        QCOMPARE(platform::takeRecordedMessages(), QStringList());
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied.first().bytes, ratesDataFile("eurofxref-daily.xml"));
        QCOMPARE(m_applied.first().from, url);
        QVERIFY2(summary().startsWith(EcbSummary), qPrintable(summary()));
        QCOMPARE(child<QProgressBar>("prgFetch")->text(), "Fetched");
    } else {
        const QString shown = failure.startsWith(u'%') ? isolated(url) : url;
        QCOMPARE(platform::takeRecordedMessages(), QStringList{failure.arg(shown) + u'\n' + Unchanged});
        QVERIFY(m_applied.isEmpty());
        QCOMPARE(summary(), "No rates brought in: the built-in rates of mid-2001 are in use.");
    }
}

void tst_RatesDialog::cancelAnswersAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the Cancel button") << "button";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("the window's close box") << "close";
}

// A server that never answers: Cancel (or Esc) ends the fetch at once, says so, and changes nothing;
// the window stays for another try. The close box ends the fetch and closes the window.
void tst_RatesDialog::cancelAnswersAtOnce()
{
    QFETCH(QString, how);
    open();
    child<QLineEdit>("txtAddress")->setText(m_http->url(QStringLiteral("/silent.xml")));
    QTest::mouseClick(child<QPushButton>("cmdFetch"), Qt::LeftButton);
    QVERIFY(m_dialog->isFetching());
    auto *cancel = child<QPushButton>("cmdCancel");
    QVERIFY(cancel->isEnabled());
    QCOMPARE(QApplication::focusWidget(), cancel);
    QTRY_COMPARE(m_http->openConnections(), 1); // under way: connected, waiting for an answer
    QElapsedTimer answered;
    answered.start();
    if (how == u"Esc")
        QTest::keyClick(cancel, Qt::Key_Escape);
    else if (how == u"button")
        QTest::mouseClick(cancel, Qt::LeftButton);
    else
        m_dialog->close();
    QVERIFY(!m_dialog->isFetching());
    QVERIFY2(answered.elapsed() < 100, qPrintable(QString::number(answered.elapsed())));
    QCOMPARE(m_dialog->isVisible(), how != u"close");
    QVERIFY(child<QPushButton>("cmdFetch")->isEnabled());
    if (how != u"close")
        QCOMPARE(announced(), "Fetch cancelled; the rates in use are unchanged.");
    // The request is dropped, not left to run out, and nothing more comes of it.
    QTRY_COMPARE(m_http->openConnections(), 0);
    QTest::qWait(300);
    QVERIFY(m_applied.isEmpty());
}

QTEST_MAIN(tst_RatesDialog)
#include "tst_ratesdialog.moc"
