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
#include "rates/keptrates.h"
#include "rates/resolve.h"
#include "rates/ui/frmrates.h"
#include "ratesdata.h"
#include "core/calculate.h"
#include "core/carddate.h"
#include "core/numbers.h"
#include "core/ratesinsight.h"
#include "testsupport.h"
#include "windowparts.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <memory>
#include <optional>

using namespace travamint;
using travamint::rates::BroughtRates;
using travamint::rates::frmRates;

namespace {

// Drives frmRates by clicks and keys and compares what it shows, announces and hands over. Each
// test opens its own dialog through open(), whose callback notes the rates in m_applied and
// replies with m_answer. Rates come in by the file dialog, by a fetch or straight through take().
// Messages are recorded, and cleanup() fails a test that leaves one behind, so a test that expects
// a message has to take it.
const QString Unchanged = QStringLiteral("The rates in use are unchanged.");

// A rates file of the day given, per dollar.
QByteArray datedRates(QDate date)
{
    // Gives, for instance, {"date": "2026-12-18", "usd": {"eur": 0.86, "jpy": 156.65}}.
    return R"({"date": ")" + date.toString(Qt::ISODate).toLatin1() + R"(", "usd": {"eur": 0.86, "jpy": 156.65}})";
}

const QString EcbSummary = QStringLiteral("In use: ECB rates of 18 Dec 2026, for 53 of the 179 currencies.");
const QString EcbLacks = QStringLiteral("Still on the built-in rates of mid-2001: 126 of the 179 currencies.");
const QString OtherCurrencyApi = QStringLiteral("The other source, currency-api, may answer.");
// Two of the currencies the ECB lacks, with the ECB's yen at another rate, which must not be taken.
const QByteArray TwoToFill = R"({"date": "2026-09-29", "usd": {"vnd": 26350, "mad": 9.15, "jpy": 140}})";

// A file of each kind of publisher: what it is called, which says nothing of its content, its
// bytes, the summary and the saved file's name that must read right for it, and what the window
// says of the currencies left on the built-in rates, with its offer to fill them in.
void addPublisherRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QString>("savedName");
    QTest::addColumn<QString>("lacking");
    QTest::addColumn<QString>("fill");
    QTest::newRow("the ECB's daily XML") << "rates.txt" << ratesDataFile("eurofxref-daily.xml") << EcbSummary
                                         << "ECB rates 2026-12-18.xml" << EcbLacks
                                         << "Fill the &other 126 from currency-api";
    // Nothing offered where currency-api has all, nor where nothing could fill in what it lacks.
    QTest::newRow("currency-api's JSON") << "usd" << ratesDataFile("currency-api-usd.json")
                                         << "In use: currency-api rates of 18 Dec 2026, for 179 of the 179 currencies."
                                         << "currency-api rates 2026-12-18.json"
                                         << ""
                                         << "";
    QTest::newRow("currency-api's JSON, three rates")
        << "few.json" << QByteArray(R"({"date": "2026-12-17", "usd": {"eur": 0.86, "jpy": 156.65}})")
        << "In use: currency-api rates of 17 Dec 2026, for 26 of the 179 currencies."
        << "currency-api rates 2026-12-17.json"
        << ""
        << "";
    QTest::newRow("a service that names its host")
        << "latest"
        << QByteArray(R"({"provider": "https://www.exchangerate-api.com", "base": "USD", "date": "2026-12-17",)"
                      R"( "rates": {"USD": 1, "EUR": 0.862, "GBP": 0.748}})")
        << "In use: exchangerate-api.com rates of 17 Dec 2026, for 26 of the 179 currencies."
        << "exchangerate-api.com rates 2026-12-17.json"
        << "Still on the built-in rates of mid-2001: 153 of the 179 currencies."
        << "Fill the &other 153 from currency-api";
    QTest::newRow("a file that names only its base")
        << "rates.json" << QByteArray(R"({"base":"EUR","date":"2026-12-18","rates":{"USD":1.16,"JPY":182.5}})")
        << "In use: EUR-based rates of 18 Dec 2026, for 26 of the 179 currencies."
        << "EUR-based rates 2026-12-18.json"
        << "Still on the built-in rates of mid-2001: 153 of the 179 currencies."
        << "Fill the &other 153 from currency-api";
}

// A text as lupdate files it: by its context, source and disambiguation, found in file.
struct FoundText {
    QString context;
    QString source;
    QString disambiguation;
    QString file;
};

// The content of the element the reader stands on, with lupdate's <byte value="xd"/> as the
// character it stands for.
QString elementText(QXmlStreamReader &xml)
{
    QString text;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == u"byte")
                text += QChar(xml.attributes().value(QLatin1String("value")).toUInt(nullptr, 16));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// The texts lupdate finds in the folders this dialog's texts come from, run over them as the build runs
// it, with the sources' folder to include from; nothing when there is no lupdate.
std::optional<QList<FoundText>> lupdateTexts(const QString &tsFile)
{
    QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
    if (!QFileInfo(lupdate).isExecutable())
        lupdate = QStandardPaths::findExecutable(QStringLiteral("lupdate"));
    if (lupdate.isEmpty())
        return std::nullopt;
    const QString src = QDir::cleanPath(QStringLiteral(TRAVAMINT_RATES_DATA "/../../../src"));
    QProcess run;
    run.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("absolute"),
                        QStringLiteral("-I"), src, src + QStringLiteral("/rates"), src + QStringLiteral("/core"), src + QStringLiteral("/card/decisions"),
                        src + QStringLiteral("/catalogue"), QStringLiteral("-ts"), tsFile});
    if (!run.waitForFinished(60000) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        qFatal("lupdate failed: %s", run.readAllStandardError().constData());
    QFile ts(tsFile);
    if (!ts.open(QIODevice::ReadOnly))
        qFatal("lupdate wrote no %s", qPrintable(tsFile));
    QList<FoundText> found;
    QXmlStreamReader xml(&ts);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = elementText(xml);
        else if (xml.name() == u"message")
            found.append({context, {}, {}, {}});
        else if (xml.name() == u"location" && found.last().file.isEmpty())
            found.last().file = xml.attributes().value(QLatin1String("filename")).toString();
        else if (xml.name() == u"source")
            found.last().source = elementText(xml);
        else if (xml.name() == u"comment")
            found.last().disambiguation = elementText(xml);
    }
    if (xml.hasError() || found.isEmpty())
        qFatal("cannot read %s: %s", qPrintable(tsFile), qPrintable(xml.errorString()));
    return found;
}

// A catalogue that holds every text lupdate found, each under the context lupdate gave it and
// translated as itself between «», and notes each text of ours asked under another context. Qt's own
// classes, whose contexts start with Q, it leaves alone.
class MarkingTranslator : public QTranslator {
public:
    explicit MarkingTranslator(const QList<FoundText> &texts)
    {
        for (const FoundText &t : texts) {
            m_texts.insert(key(t.context, t.source, t.disambiguation));
            m_sources.insert(t.source);
        }
    }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        const QString text = QString::fromUtf8(source);
        const QString asked = key(QString::fromUtf8(context), text, QString::fromUtf8(disambiguation));
        if (m_texts.contains(asked))
            return u'\u00ab' + text + u'\u00bb';
        if (m_sources.contains(text) && !isQtContext(context))
            m_misses.insert(asked);
        return {};
    }

    QStringList misses() const { return QStringList(m_misses.cbegin(), m_misses.cend()); }

private:
    static QString key(const QString &context, const QString &source, const QString &disambiguation)
    {
        return context + u'|' + source + u'|' + disambiguation;
    }

    QSet<QString> m_texts;
    QSet<QString> m_sources;
    mutable QSet<QString> m_misses;
};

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
    void fillsInWhatTheRatesLack();
    void aFailedFetchOffersTheOtherSource_data();
    void aFailedFetchOffersTheOtherSource();
    void aLateTranslatorReachesWholeSentences();
    void lupdateFilesTheWindowUnderItsClass();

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
    std::optional<QList<FoundText>> m_found; // lupdate's texts; none without lupdate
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
    m_http->route("/usd-2026-09-29.json", Answer::ok(ratesDataFile("currency-api-usd-2026-09-29.json")));
    m_http->route("/usd-two.json", Answer::ok(TwoToFill));
    m_found = lupdateTexts(m_dir.filePath(QStringLiteral("texts.ts")));
}

void tst_RatesDialog::init()
{
    m_applied.clear();
    m_answer = {};
}

void tst_RatesDialog::cleanup()
{
    m_dialog.reset();
    frmRates::setSourceAddresses({});
    const QStringList unexpected = platform::takeRecordedMessages();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'|')));
}

void tst_RatesDialog::open(const std::optional<BroughtRates> &current)
{
    // The callback reads m_answer when it is called, not when the dialog is made, so a test can
    // set the answer after open().
    m_dialog = std::make_unique<frmRates>(nullptr, current, [this](const BroughtRates &brought) {
        m_applied << brought;
        return m_answer;
    });
    m_dialog->show();
    // The tests look at the focus and send keys, and QApplication::focusWidget() is null until a
    // window of the program is active.
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.get()));
}

void tst_RatesDialog::bringInFile(const QString &path)
{
    // Arranged before the click, because the click does not return until the file dialog has been
    // answered. *answered then shows that the dialog did come up.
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
    // This helper returns a value, so it cannot use QVERIFY, which returns with none; qFatal()
    // ends the run instead.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void tst_RatesDialog::opensReadyForTheKeyboard()
{
    open();
    QCOMPARE(summary(), "No rates brought in: the built-in rates of mid-2001 are in use.");
    // Nothing has been brought in, so there is nothing to save, and no fetch runs that could be
    // cancelled.
    QVERIFY(!child<QPushButton>("cmdSave")->isEnabled());
    QVERIFY(!child<QPushButton>("cmdCancel")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), child<QComboBox>("cboSource"));
    // Centred on its screen, as every window of the program opens.
    const QRect screen = m_dialog->screen()->geometry();
    // One pixel of slack, as halving an odd width or height rounds.
    QVERIFY(qAbs(m_dialog->frameGeometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(m_dialog->frameGeometry().center().y() - screen.center().y()) <= 1);
    // Every control has a name of its own, for tests and for a screen reader.
    for (const char *name : {"fraWeb", "cboSource", "txtAddress", "cmdFetch", "prgFetch", "cmdCancel", "fraFile",
                             "cmdFile", "lblFile", "lblSummary", "cmdSave", "cmdClose"})
        QVERIFY2(!child<QWidget>(name)->accessibleName().isEmpty(), name);
    // The label's name is its text, so a screen reader that comes to it reads the summary itself.
    QCOMPARE(child<QLabel>("lblSummary")->accessibleName(), summary());
    // Alt+A goes to the address; Esc closes the window when nothing is being fetched.
    QTest::keyClick(m_dialog.get(), Qt::Key_A, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("txtAddress"));
    // Sent to the address box, which has the focus, and not to the dialog, so this also shows that
    // the box lets Esc through.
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
    // One step down reaches the second source, and the address has to follow at once, without
    // Return.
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
    QFETCH(QString, lacking);
    QFETCH(QString, fill);
    open();
    const QString path = writeFile(name, bytes);
    bringInFile(path);
    QCOMPARE(m_applied.size(), 1);
    QCOMPARE(m_applied.first().bytes, bytes);
    QCOMPARE(m_applied.first().from, QDir::toNativeSeparators(path));
    QVERIFY(!m_applied.first().fill);
    // A warning of the rates' age may follow, as the clock says.
    QVERIFY2(summary().startsWith(sentence), qPrintable(summary()));
    QCOMPARE(child<QLabel>("lblOther")->text(), lacking);
    auto *offer = child<QPushButton>("cmdOther");
    QCOMPARE(offer->isVisible(), !fill.isEmpty());
    if (!fill.isEmpty())
        QCOMPARE(offer->text(), fill);
    QCOMPARE(announced(), lacking.isEmpty() ? summary() : summary() + u' ' + lacking);
    QVERIFY(child<QPushButton>("cmdSave")->isEnabled());
}

void tst_RatesDialog::fileRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an error page") << QByteArray("<!DOCTYPE html>\n<html><body>Not here</body></html>")
                                   << "is a web page, not a rates file";
    // 5 << 20 is 5,242,880 spaces, over the limit of 4,194,304 by themselves. White space after
    // the object is valid JSON, so the padding does not break the syntax, and the size is what
    // must be named.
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
    // Has to be set before take(), which calls back for it while it runs.
    m_answer = {origin, destination};
    const QByteArray bytes = datedRates(QDate::currentDate());
    QVERIFY(m_dialog->take(bytes, QStringLiteral("rates.json")));
    QCOMPARE(child<QLabel>("lblKept")->text(), said);
    // The sentence about the typed rates is spoken after the summary in one announcement; when
    // none were kept, no blank is left at the end.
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
    // The reason after the colon comes in varying words, so the test asks only that there is one.
    QVERIFY2(messages.first().startsWith(named) && messages.first().size() > named.size(),
             qPrintable(messages.first()));
    QVERIFY(!QFile::exists(path));
}

// A file the disk takes only part of: refused with a message, the file that was there as it was.
void tst_RatesDialog::saveOntoAFullDiskKeepsTheOldFile()
{
    open();
    const QByteArray bytes = ratesDataFile("currency-api-usd.json");
    // The sizes have to stay in this order: the old file of 600 bytes fits under the limit of 1000
    // set below, and the new one must not.
    QVERIFY(bytes.size() > 2000);
    QVERIFY(m_dialog->take(bytes, QStringLiteral("rates.json")));
    const QString path = m_dir.filePath(QStringLiteral("full.json"));
    const QByteArray old(600, 'o');
    {
        // The block closes the file, so its 600 bytes are written out before the dialog comes to
        // replace it.
        QFile before(path);
        QVERIFY(before.open(QIODevice::WriteOnly));
        QCOMPARE(before.write(old), old.size());
    }
    // Compared again at the end, so that a half-written temporary file left in the folder would
    // show.
    const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files);
    // Null until the file dialog has come up and the second handler is arranged, hence the check
    // for null before it is read.
    std::shared_ptr<bool> replaced;
    const auto answered = onModal(QStringLiteral("ratesFileDialog"), [&](QWidget *d) {
        // Yes to replacing the file, as the traveller who saves over yesterday's rates answers.
        replaced = onModal(QString(), [](QWidget *box) {
            if (auto *question = qobject_cast<QMessageBox *>(box))
                question->button(QMessageBox::Yes)->click();
        });
        // Must follow the handler above: the question whether to replace the file comes up while
        // this answer is being given.
        answerFileDialog(d, path);
    });
    {
        // Lives for the click alone, so the files read and listed afterwards are outside its
        // scope.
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
    // The old file is whole, so the new bytes were not written over it in place.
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
        QCOMPARE(platform::takeRecordedMessages(),
                 QStringList{failure.arg(shown) + u'\n' + Unchanged + u'\n' + OtherCurrencyApi});
        QCOMPARE(child<QPushButton>("cmdOther")->text(), "Fetch from currency-api i&nstead");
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
    // The focus has moved to Cancel, so the Esc sent below goes to the widget that has it, as a
    // real key press would.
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
    // Looked at straight after the action, with no wait, so the fetch has to count as ended by the
    // time the click, key or close returns.
    QVERIFY(!m_dialog->isFetching());
    QVERIFY2(answered.elapsed() < 100, qPrintable(QString::number(answered.elapsed())));
    // The close box is the one way of the three that also takes the window away.
    QCOMPARE(m_dialog->isVisible(), how != u"close");
    QVERIFY(child<QPushButton>("cmdFetch")->isEnabled());
    if (how != u"close")
        QCOMPARE(announced(), "Fetch cancelled; the rates in use are unchanged.");
    // The request is dropped, not left to run out, and nothing more comes of it.
    QTRY_COMPARE(m_http->openConnections(), 0);
    // Time for a late result to turn up; one that did would be in m_applied, or among the messages
    // that cleanup() looks at.
    QTest::qWait(300);
    QVERIFY(m_applied.isEmpty());
}

// The currencies the ECB lacks, filled in from currency-api at the traveller's word alone: the ECB's
// rates as they were, each filled one with currency-api's source and day. A fill that fails leaves the
// rates and the offer as they were.
void tst_RatesDialog::fillsInWhatTheRatesLack()
{
    const QString ecb = m_http->url(QStringLiteral("/eurofxref-daily.xml"));
    const QString missing = m_http->url(QStringLiteral("/usd-missing.json"));
    const QString api = m_http->url(QStringLiteral("/usd-two.json"));
    frmRates::setSourceAddresses({QUrl(ecb), QUrl(missing)});
    open();
    const QByteArray ecbBytes = ratesDataFile("eurofxref-daily.xml");
    m_http->reset();
    QVERIFY(m_dialog->take(ecbBytes, QStringLiteral("eurofxref-daily.xml")));
    auto *offer = child<QPushButton>("cmdOther");
    QCOMPARE(child<QLabel>("lblOther")->text(), EcbLacks);
    QCOMPARE(offer->text(), "Fill the &other 126 from currency-api");
    QCOMPARE(offer->accessibleName(), "Fill the other 126 currencies from currency-api");
    // Offered, never fetched unasked.
    QTest::qWait(200);
    QCOMPARE(m_http->connections(), 0);

    QTest::mouseClick(offer, Qt::LeftButton);
    QVERIFY(m_dialog->isFetching());
    QCOMPARE(announced(), "Fetching " + missing);
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isFetching(), 10000);
    QCOMPARE(platform::takeRecordedMessages(),
             QStringList{"Could not fetch " + missing + ": the server answered 404 Not Found.\n" + Unchanged});
    QCOMPARE(m_applied.size(), 1);
    QCOMPARE(child<QLabel>("lblOther")->text(), EcbLacks);
    QVERIFY(offer->isVisible());

    // From the keyboard too, which clicks the button a moment later.
    frmRates::setSourceAddresses({QUrl(ecb), QUrl(api)});
    QTest::keyClick(m_dialog.get(), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(m_applied.size(), 2, 10000);
    const BroughtRates &filled = m_applied.last();
    QCOMPARE(filled.bytes, ecbBytes);
    QVERIFY(filled.fill);
    QCOMPARE(filled.fill->bytes, TwoToFill);
    QCOMPARE(filled.fill->from, api);
    const rates::TodaysRates alone = *rates::readRates(ecbBytes).rates;
    for (auto it = alone.perDollar.cbegin(); it != alone.perDollar.cend(); ++it) {
        QCOMPARE(filled.rates.rate(it.key()), it.value());
        QCOMPARE(rates::sourceLine(filled.rates, it.key()), "ECB, 18 Dec 2026");
    }
    QCOMPARE(filled.rates.rate(u"VND"), 26350.0);
    QCOMPARE(rates::sourceLine(filled.rates, u"VND"), "currency-api, 29 Sep 2026");
    QCOMPARE(filled.sources().size(), 2);
    QCOMPARE(filled.sources().first().rates.perDollar, alone.perDollar);

    QVERIFY2(summary().startsWith(EcbSummary), qPrintable(summary()));
    QVERIFY2(summary().endsWith(" Filled in from currency-api, 29 Sep 2026: 2 more of the 179."),
             qPrintable(summary()));
    // What is left is said, and not offered again.
    QCOMPARE(child<QLabel>("lblOther")->text(), "Still on the built-in rates of mid-2001: 124 of the 179 currencies.");
    QVERIFY(!offer->isVisible());
    QCOMPARE(announced(), summary() + u' ' + child<QLabel>("lblOther")->text());
    // The address in the window is still the one the rates came from.
    QCOMPARE(child<QLineEdit>("txtAddress")->text(), ecb);
}

void tst_RatesDialog::aFailedFetchOffersTheOtherSource_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("brought"); // the summary's start once fetched from the other
    QTest::newRow("the ECB fails") << 0 << OtherCurrencyApi << "Fetch from currency-api i&nstead"
                                   << "In use: currency-api rates of 29 Sep 2026";
    QTest::newRow("currency-api fails") << 1 << "The other source, the ECB, may answer."
                                        << "Fetch from the ECB i&nstead" << EcbSummary;
}

// The message names the other source, and one button in the window fetches from it.
void tst_RatesDialog::aFailedFetchOffersTheOtherSource()
{
    QFETCH(int, source);
    QFETCH(QString, said);
    QFETCH(QString, button);
    QFETCH(QString, brought);
    QList<QUrl> addresses{QUrl(m_http->url(QStringLiteral("/eurofxref-daily.xml"))),
                          QUrl(m_http->url(QStringLiteral("/usd-2026-09-29.json")))};
    const QString failing = m_http->url(QStringLiteral("/gone"));
    addresses[source] = QUrl(failing);
    frmRates::setSourceAddresses(addresses);
    open();
    auto *sources = child<QComboBox>("cboSource");
    sources->setCurrentIndex(source);
    QCOMPARE(child<QLineEdit>("txtAddress")->text(), failing);
    QTest::mouseClick(child<QPushButton>("cmdFetch"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->isFetching(), 10000);
    QCOMPARE(platform::takeRecordedMessages(),
             QStringList{"Could not fetch " + failing + ": the server answered 404 Not Found.\n" + Unchanged + u'\n' +
                         said});
    QCOMPARE(child<QLabel>("lblOther")->text(), said);
    auto *offer = child<QPushButton>("cmdOther");
    QVERIFY(offer->isVisible());
    QCOMPARE(offer->text(), button);
    QVERIFY(m_applied.isEmpty());

    QTest::keyClick(m_dialog.get(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(m_applied.size(), 1, 10000);
    QCOMPARE(sources->currentIndex(), 1 - source);
    QCOMPARE(child<QLineEdit>("txtAddress")->text(), addresses[1 - source].toString());
    QCOMPARE(m_applied.first().from, addresses[1 - source].toString());
    QVERIFY2(summary().startsWith(brought), qPrintable(summary()));
    QVERIFY(child<QLabel>("lblOther")->text() != said);
}

// A catalogue installed once the texts have been used already is heard all the same: each reason,
// summary and rates line comes out as one text, «marked» once, under the context lupdate gives it.
// A sentence glued from pieces would show a mark around each piece; a text kept from before, or asked
// under a context of its own, none.
void tst_RatesDialog::aLateTranslatorReachesWholeSentences()
{
    if (!m_found)
        QSKIP("no lupdate");
    const QByteArray noDollar(R"({"date": "2026-12-18", "eur": {"jpy": 182.5}})");
    const QByteArray negativeYen(R"({"date": "2026-12-18", "usd": {"eur": 0.86, "jpy": -1}})");
    const QString from = QStringLiteral("http://127.0.0.1:8765/r.json");
    const rates::RatesSource keptSource{{}, negativeYen, from, QDateTime::currentDateTimeUtc()};
    const RatesInUse ecb{RatesInUse::Ecb, {}, QDate(2026, 12, 18)};
    const std::array<SideInSight, 2> sides{SideInSight{QStringLiteral("Japan"), RateFrom::Typed, {}}, SideInSight{}};

    // Every text used once before.
    open();
    QVERIFY(m_dialog->take(datedRates(QDate::currentDate().addDays(-16)), QStringLiteral("rates.json")));
    QVERIFY(!m_dialog->take(noDollar, QStringLiteral("refused.json")));
    QCOMPARE(platform::takeRecordedMessages(),
             QStringList{isolated(QStringLiteral("refused.json")) + " gives no US dollar rate.\n" + Unchanged});
    m_dialog.reset();
    const rates::RatesRead refused = rates::readRates(noDollar);
    const rates::KeptRead kept = rates::readKeptRates(rates::keptRatesContent({{keptSource}, {}, {}}));
    QCOMPARE(ratesInSight(ecb, QDate(2027, 1, 3), sides).line(),
             "ECB rates of 18 Dec 2026, 16 days old; Japan: your rate");

    MarkingTranslator translator(*m_found);
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });

    open();
    QCOMPARE(m_dialog->windowTitle(), "«Today's Rates»");
    QCOMPARE(summary(), "«No rates brought in: the built-in rates of mid-2001 are in use.»");
    const QDate day = QDate::currentDate().addDays(-16);
    QVERIFY(m_dialog->take(datedRates(day), QStringLiteral("rates.json")));
    QCOMPARE(summary(), "«In use: currency-api rates of " + cardDate(day) +
                            ", for 26 of the 179 currencies.» «Warning: these rates are «16 days old».»");
    QVERIFY(!m_dialog->take(noDollar, QStringLiteral("refused.json")));
    QCOMPARE(platform::takeRecordedMessages(),
             QStringList{"«" + isolated(QStringLiteral("refused.json")) +
                         " gives no US dollar rate.»\n«The rates in use are unchanged.»"});
    QCOMPARE(refused.refusal.sentence(QStringLiteral("r.json")),
             "«" + isolated(QStringLiteral("r.json")) + " gives no US dollar rate.»");
    QCOMPARE(kept.refusal.sentence(QStringLiteral("kept-rates.json")),
             "«" + isolated(QStringLiteral("kept-rates.json")) + " keeps the rates of " + isolated(from) +
                 ", which has an unusable rate for JPY.»");
    // The list's parts are texts of their own, and so is the age within the rates.
    QCOMPARE(ratesInSight(ecb, QDate(2027, 1, 3), sides).line(),
             "««ECB rates of 18 Dec 2026, «16 days old»»; «Japan: your rate»»");
    QCOMPARE(translator.misses(), QStringList());
}

// The rates window's texts are one context, the class's own name, which tr() asks for at run time.
void tst_RatesDialog::lupdateFilesTheWindowUnderItsClass()
{
    if (!m_found)
        QSKIP("no lupdate");
    QSet<QString> contexts;
    for (const FoundText &t : *m_found)
        if (t.file.contains(QLatin1String("/src/rates/ui/")))
            contexts.insert(t.context);
    QCOMPARE(contexts, QSet<QString>{QString::fromLatin1(frmRates::staticMetaObject.className())});
}

// A full QApplication, as the dialog and its events need widgets.
QTEST_MAIN(tst_RatesDialog)
#include "tst_ratesdialog.moc"
