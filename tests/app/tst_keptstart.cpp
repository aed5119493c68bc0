// SPDX-License-Identifier: GPL-3.0-or-later
// The kept rates in the real main window, each test in a home of its own: rates brought in come back
// at the next start with no word and no network, keeping turned off or the rates forgotten bring the
// built-in ones back, a kept file that cannot be used is said once and left alone, the rates window
// fetches again in one step, and two copies bringing rates in at once never tear the file.

#include "app/frmconvertDemo.h"
#include "fetch/httpresponder.h"
#include "messages.h"
#include "modal.h"
#include "platform/announce.h"
#include "platform/messagebox.h"
#include "rates/keptrates.h"
#include "rates/ui/frmrates.h"
#include "temporaryhome.h"
#include "testsupport.h"
#include "todaysfixture.h"
#include "windowparts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace travamint;
using namespace todaysfixture;
using travamint::app::frmconvertDemo;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s is missing", qPrintable(path));
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The fixture as a kept file of this program holds it.
QByteArray keptFixture()
{
    const QByteArray bytes = fileBytes(Fixture);
    return rates::keptRatesContent(
        {{{*rates::readRates(bytes).rates, bytes, Fixture, QDateTime::currentDateTimeUtc()}}, {}});
}

// A file of currency-api's, which has the dong the ECB lacks, of a day of its own.
const QString CurrencyApi = QStringLiteral(TRAVAMINT_RATES_DATA "/currency-api-usd-2026-09-29.json");

// What the main window says once of a kept file that cannot be used.
QString unusable(const QString &path, const QString &reason)
{
    return QStringLiteral("The rates kept from the last run could not be used: \u2068%1\u2069 %2. The built-in "
                          "rates of mid-2001 are in use.")
        .arg(path, reason);
}

// Two copies of the program, stopped on the way out of a round, whatever ends it.
struct TwoCopies {
    QProcess copies[2];
    ~TwoCopies()
    {
        for (QProcess &copy : copies) {
            copy.kill();
            copy.waitForFinished();
        }
    }
};

} // namespace

class tst_KeptStart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void broughtInAtTheNextStart();
    void builtInAgainAtTheNextStart_data();
    void builtInAgainAtTheNextStart();
    void unusableKeptFile_data();
    void unusableKeptFile();
    void keepingThatFailsIsSaid();
    void feeKeptWithTheRates_data();
    void feeKeptWithTheRates();
    void fetchAgainInOneStep();
    void filledFromTheOtherSource();
    void twoCopiesNeverTearTheFile();

private:
    // A start of the program: a new main window, shown.
    void start();
    void pickGermanyToJapan();
    template <class T> T *child(const char *name) const { return namedChild<T>(m_window.get(), name); }
    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    QString box(const char *name) const { return child<QLineEdit>(name)->text(); }
    // The card's rate lines, front and back, each with its mark after "|".
    QStringList cardRateLines() const;
    // The main window's rates window through Alt+R, with step run in it before Esc closes it.
    bool inRatesWindow(const std::function<void(QWidget *)> &step);
    // The Convert window's fee box, Convert opened for it.
    QLineEdit *convertFeeBox();
    // What the print preview's fee box shows as it opens.
    QString previewFee();

    std::unique_ptr<TemporaryHome> m_home;
    std::unique_ptr<frmconvertDemo> m_window;
    HttpResponder *m_http = nullptr;
};

void tst_KeptStart::initTestCase()
{
    failOnQtWarnings();
    platform::recordMessages(true);
    rates::frmRates::setFetchModuleFolder(qEnvironmentVariable("TRAVAMINT_BIN_DIR"));
    m_http = new HttpResponder(new QTcpServer(this));
    QVERIFY(m_http->isListening());
    m_http->route("/today.xml", Answer::ok(fileBytes(Fixture)));
    m_http->route("/usd.json", Answer::ok(fileBytes(CurrencyApi)));
}

void tst_KeptStart::init()
{
    m_home = std::make_unique<TemporaryHome>(false);
}

void tst_KeptStart::cleanup()
{
    m_window.reset();
    rates::frmRates::setSourceAddresses({});
    m_home.reset();
    const QStringList unexpected = platform::takeRecordedMessages();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(u'|')));
}

void tst_KeptStart::start()
{
    m_window = std::make_unique<frmconvertDemo>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void tst_KeptStart::pickGermanyToJapan()
{
    clickCountry(child<QListWidget>("List1"), QStringLiteral("Germany"));
    clickCountry(child<QListWidget>("List2"), QStringLiteral("Japan"));
}

QStringList tst_KeptStart::cardRateLines() const
{
    QStringList lines;
    for (const travamint::card::PanelLayout &panel : cardOf(m_window->chartData()))
        lines << headingLines(panel, ChartPart::Role::Rate);
    return lines;
}

bool tst_KeptStart::inRatesWindow(const std::function<void(QWidget *)> &step)
{
    // Keys reach the active window. Once a dialog has closed, the offscreen platform makes no window
    // active, where a desktop would make the main window so.
    m_window->activateWindow();
    if (!QTest::qWaitFor([&] { return m_window->isActiveWindow(); }))
        return false;
    const auto closed = onModal(QStringLiteral("frmRates"), [&](QWidget *dialog) {
        if (QTest::qWaitFor([&] { return dialog->isActiveWindow(); }))
            step(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::keyClick(m_window.get(), Qt::Key_R, Qt::AltModifier);
    return *closed;
}

// Brought in from a file, the program closed and started again: Germany to Japan on the file's rates,
// marked on the card with their source and day, and restored for a refused rate, as on the day they
// came in.
void tst_KeptStart::broughtInAtTheNextStart()
{
    start();
    bool keepOn = false;
    QString where;
    QVERIFY(bringInRatesFile(m_window.get(), Fixture, [&](QWidget *dialog) {
        keepOn = dialog->findChild<QCheckBox *>(QStringLiteral("chkKeep"))->isChecked();
        where = dialog->findChild<QLabel *>(QStringLiteral("lblKeptFile"))->text();
    }));
    QVERIFY(keepOn);
    const QString kept = rates::keptRatesPath();
    QCOMPARE(where,
             "Rates brought in and the fee are kept for the next start in " + QDir::toNativeSeparators(kept) + ".");
    const rates::KeptRead read = rates::loadKeptRates(kept);
    QVERIFY2(read.kept, qPrintable(read.error));
    QCOMPARE(read.kept->sources.first().bytes, fileBytes(Fixture));

    m_window.reset();
    start();
    // In sight before anything is picked, and told, as no rates window tells it.
    const QString inUse = QStringLiteral("ECB rates of 18 Dec 2026");
    QTRY_VERIFY2(text("lblRatesInUse").startsWith(inUse), qPrintable(text("lblRatesInUse")));
    const auto *announcer = m_window->findChild<platform::Announcer *>();
    QVERIFY(announcer && announcer->accessibleName().startsWith(inUse));
    pickGermanyToJapan();
    QTRY_COMPARE(text("lblCodeFrom"), "EUR");
    QCOMPARE(box("MaskEntry"), todays(1));
    QCOMPARE(box("MaskEntry2"), todays(182.50));
    child<QAction>("mnuCalculate")->trigger();
    const QStringList lines = cardRateLines();
    QCOMPARE(lines.size(), 4);
    for (const QString &line : lines)
        QVERIFY2(line.endsWith(u'|' + FromFile), qPrintable(line));
    // A refused rate comes back as the kept day's.
    auto *destination = child<QLineEdit>("MaskEntry2");
    destination->setText(QStringLiteral("yen"));
    child<QAction>("mnuCalculate")->trigger();
    QCOMPARE(platform::takeRecordedMessages(), QStringList{checkRate(QStringLiteral("yen"), todays(182.50))});
    QCOMPARE(destination->text(), todays(182.50));
}

void tst_KeptStart::builtInAgainAtTheNextStart_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("builtInAtOnce");
    QTest::addColumn<QString>("where"); // the rates window's word on keeping, afterwards
    QTest::newRow("keeping turned off")
        << "chkKeep" << false
        << "Rates brought in and the fee are not kept: the next start uses the built-in rates of mid-2001 and no fee.";
    QTest::newRow("the rates forgotten") << "cmdForget" << true << "";
}

// Keeping turned off leaves the rates in use for this run; forgetting puts every side back on its
// built-in rate and mark at once. Either way the kept file goes, and the next start is on the built-in
// rates.
void tst_KeptStart::builtInAgainAtTheNextStart()
{
    QFETCH(QString, control);
    QFETCH(bool, builtInAtOnce);
    QFETCH(QString, where);
    start();
    QVERIFY(bringInRatesFile(m_window.get(), Fixture));
    pickGermanyToJapan();
    QCOMPARE(text("lblCodeFrom"), "EUR");

    QString summary, said;
    QVERIFY(inRatesWindow([&](QWidget *dialog) {
        QTest::mouseClick(namedChild<QAbstractButton>(dialog, qPrintable(control)), Qt::LeftButton);
        summary = namedChild<QLabel>(dialog, "lblSummary")->text();
        said = namedChild<QLabel>(dialog, "lblKeptFile")->text();
        QVERIFY(namedChild<QPushButton>(dialog, "cmdForget")->isEnabled() != builtInAtOnce);
    }));
    QVERIFY(!QFile::exists(rates::keptRatesPath()));
    if (builtInAtOnce) {
        QCOMPARE(summary, "No rates brought in: the built-in rates of mid-2001 are in use.");
        QCOMPARE(said, "Rates brought in and the fee are kept for the next start in " +
                           QDir::toNativeSeparators(rates::keptRatesPath()) + ".");
        QCOMPARE(text("lblCodeFrom"), "DEM");
        QCOMPARE(box("MaskEntry"), builtIn("Germany"));
        QCOMPARE(box("MaskEntry2"), builtIn("Japan"));
        QCOMPARE(m_window->rateToDefault(), builtIn("Japan"));
        QCOMPARE(text("lblRatesInUse"), "Built-in rates of mid-2001");
        child<QAction>("mnuCalculate")->trigger();
        for (const QString &line : cardRateLines())
            QVERIFY2(line.endsWith(u'|' + BuiltIn), qPrintable(line));
    } else {
        QCOMPARE(said, where);
        QCOMPARE(text("lblCodeFrom"), "EUR");
        QCOMPARE(box("MaskEntry2"), todays(182.50));
    }

    m_window.reset();
    start();
    pickGermanyToJapan();
    // Given the time kept rates take to come in.
    QTest::qWait(200);
    QCOMPARE(text("lblCodeFrom"), "DEM");
    QCOMPARE(box("MaskEntry2"), builtIn("Japan"));
}

void tst_KeptStart::unusableKeptFile_data()
{
    QTest::addColumn<QString>("make"); // "file", "folder" or "link"
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    const QByteArray whole = keptFixture();
    QByteArray damaged = whole;
    damaged[damaged.indexOf(':')] = ';';
    QTest::newRow("damaged") << "file" << damaged << "is damaged";
    QTest::newRow("cut short") << "file" << whole.left(whole.size() - 40) << "is cut short";
    QTest::newRow("empty") << "file" << QByteArray() << "is empty";
    QTest::newRow("a folder in place of the file") << "folder" << QByteArray() << "is a folder";
    // A file of the kernel's that no one may read, not even root.
    QTest::newRow("unreadable") << "link" << QByteArray("/proc/sys/vm/compact_memory")
                                << "could not be read (Permission denied)";
    QJsonObject newer = QJsonDocument::fromJson(whole).object();
    newer.insert(QLatin1String("version"), rates::KeptRatesVersion + 1);
    QTest::newRow("a newer format") << "file" << QJsonDocument(newer).toJson()
                                    << "was written by a newer version of Travamint";
}

// Each says so once, leaves the built-in rates in use and the file as it was.
void tst_KeptStart::unusableKeptFile()
{
    QFETCH(QString, make);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = rates::keptRatesPath();
    if (make == u"file") {
        writeFile(path, content);
    } else if (make == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QFile::link(QString::fromLatin1(content), path));
    }

    start();
    QStringList told;
    QTRY_VERIFY((told << platform::takeRecordedMessages(), !told.isEmpty()));
    QCOMPARE(told, QStringList{unusable(QDir::toNativeSeparators(path), reason)});
    pickGermanyToJapan();
    QCOMPARE(text("lblCodeFrom"), "DEM");
    QCOMPARE(box("MaskEntry"), builtIn("Germany"));
    QTest::qWait(100);
    QCOMPARE(platform::takeRecordedMessages(), QStringList());

    const QFileInfo there(path);
    if (make == u"file")
        QCOMPARE(fileBytes(path), content);
    else if (make == u"folder")
        QVERIFY(there.isDir());
    else
        QCOMPARE(there.symLinkTarget(), QString::fromLatin1(content));
}

QLineEdit *tst_KeptStart::convertFeeBox()
{
    child<QAction>("mnuConvert")->trigger();
    auto *convert = child<QDialog>("frmConvert");
    return convert && convert->isVisible() ? namedChild<QLineEdit>(convert, "feeBox") : nullptr;
}

QString tst_KeptStart::previewFee()
{
    QString shown = QStringLiteral("(no preview)");
    const auto closed = onModal(QStringLiteral("chartPreview"), [&](QWidget *preview) {
        shown = namedChild<QLineEdit>(preview, "feeBox")->text();
        static_cast<QDialog *>(preview)->reject();
    });
    child<QAction>("mnuPrint")->trigger();
    return *closed ? shown : QStringLiteral("(no preview)");
}

void tst_KeptStart::feeKeptWithTheRates_data()
{
    QTest::addColumn<bool>("rates");      // rates brought in first
    QTest::addColumn<QString>("before");  // the rates window's control clicked before the fee is typed
    QTest::addColumn<QString>("after");   // and after
    QTest::addColumn<QString>("thisRun"); // the fee once done
    QTest::addColumn<QString>("nextRun");
    // clang-format off
    QTest::newRow("kept with the rates")                << true  << ""        << ""          << "3" << "3";
    QTest::newRow("kept with no rates brought in")      << false << ""        << ""          << "3" << "3";
    QTest::newRow("keeping turned off")                 << true  << "chkKeep" << ""          << "3" << "0";
    QTest::newRow("forgotten with the rates")           << true  << ""        << "cmdForget" << "0" << "0";
    QTest::newRow("forgotten with no rates brought in") << false << ""        << "cmdForget" << "0" << "0";
    // clang-format on
}

// A fee typed in the Convert window: kept when keeping is on, with the rates or alone, and shown at
// the next start in the preview and in Convert; with keeping off, for this run only; forgotten with
// the rates, at once.
void tst_KeptStart::feeKeptWithTheRates()
{
    QFETCH(bool, rates);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, thisRun);
    QFETCH(QString, nextRun);
    const auto click = [&](const QString &control) {
        if (!control.isEmpty())
            QVERIFY(inRatesWindow([&](QWidget *dialog) {
                QTest::mouseClick(namedChild<QAbstractButton>(dialog, qPrintable(control)), Qt::LeftButton);
            }));
    };
    start();
    if (rates)
        QVERIFY(bringInRatesFile(m_window.get(), Fixture));
    pickGermanyToJapan();
    click(before);
    QLineEdit *fee = convertFeeBox();
    QVERIFY(fee);
    fee->setFocus();
    QTest::keyClick(fee, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fee, QStringLiteral("3"));
    QCOMPARE(m_window->fee().value(), Fee{300});
    click(after);
    QCOMPARE(fee->text(), thisRun);
    QCOMPARE(previewFee(), thisRun);

    m_window.reset();
    start();
    pickGermanyToJapan();
    // Given the time kept rates take to come in.
    QTRY_COMPARE(text("lblCodeFrom"), rates && nextRun != u"0" ? "EUR" : "DEM");
    QTest::qWait(100);
    QCOMPARE(m_window->fee().value(), nextRun == u"3" ? Fee{300} : Fee{});
    QCOMPARE(previewFee(), nextRun);
    fee = convertFeeBox();
    QVERIFY(fee);
    QCOMPARE(fee->text(), nextRun);
}

// Rates that cannot be kept are in use all the same, and the traveller is told why they will not be
// there at the next start.
void tst_KeptStart::keepingThatFailsIsSaid()
{
    const QString path = rates::keptRatesPath();
    QVERIFY(QDir().mkpath(path));
    start();
    QStringList told;
    QTRY_VERIFY((told << platform::takeRecordedMessages(), !told.isEmpty()));
    QVERIFY(bringInRatesFile(m_window.get(), Fixture));
    QCOMPARE(platform::takeRecordedMessages(),
             QStringList{"The rates are in use, but could not be kept for the next start in \u2068" +
                         QDir::toNativeSeparators(path) + "\u2069:\nFilename refers to a directory"});
    pickGermanyToJapan();
    QCOMPARE(box("MaskEntry2"), todays(182.50));
    QVERIFY(QFileInfo(path).isDir());
}

// An address typed once: Alt+R opens on it, and Enter fetches it again, in the same run and after
// the next start, which brought in the rates it kept without a fetch.
void tst_KeptStart::fetchAgainInOneStep()
{
    const QString address = m_http->url(QStringLiteral("/today.xml"));
    m_http->reset();
    start();
    auto fetchWithEnter = [&](QWidget *dialog) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(static_cast<rates::frmRates *>(dialog)->isFetching());
        QTRY_VERIFY_WITH_TIMEOUT(!static_cast<rates::frmRates *>(dialog)->isFetching(), 10000);
        QVERIFY(namedChild<QLabel>(dialog, "lblSummary")->text().startsWith("In use: ECB rates of 18 Dec 2026"));
    };
    QVERIFY(inRatesWindow([&](QWidget *dialog) {
        QTest::keyClick(dialog, Qt::Key_A, Qt::AltModifier);
        auto *box = namedChild<QLineEdit>(dialog, "txtAddress");
        box->selectAll();
        QTest::keyClicks(box, address);
        fetchWithEnter(dialog);
    }));
    QCOMPARE(m_http->connections(), 1);

    for (const bool restarted : {false, true}) {
        if (restarted) {
            m_window.reset();
            start();
            pickGermanyToJapan();
            QTRY_COMPARE(text("lblCodeFrom"), "EUR");
            QCOMPARE(m_http->connections(), 2);
        }
        QVERIFY(inRatesWindow([&](QWidget *dialog) {
            QCOMPARE(namedChild<QLineEdit>(dialog, "txtAddress")->text(), address);
            QCOMPARE(namedChild<QComboBox>(dialog, "cboSource")->currentIndex(), 0);
            QCOMPARE(QApplication::focusWidget(), namedChild<QComboBox>(dialog, "cboSource"));
            fetchWithEnter(dialog);
        }));
        QCOMPARE(m_http->connections(), restarted ? 3 : 2);
    }
}

// The ECB's file lacks Vietnam's dong: the rates window offers the rest from currency-api, fetched only
// once the traveller says so. Vietnam then shows currency-api's rate, marked on the card with its
// source and day beside Japan's from the ECB, and so again at the next start.
void tst_KeptStart::filledFromTheOtherSource()
{
    rates::frmRates::setSourceAddresses(
        {QUrl(m_http->url(QStringLiteral("/today.xml"))), QUrl(m_http->url(QStringLiteral("/usd.json")))});
    m_http->reset();
    start();
    QString lacking, fill, filled;
    QVERIFY(bringInRatesFile(m_window.get(), Fixture, [&](QWidget *dialog) {
        lacking = namedChild<QLabel>(dialog, "lblOther")->text();
        auto *offer = namedChild<QPushButton>(dialog, "cmdOther");
        fill = offer->text();
        QTest::qWait(100);
        QCOMPARE(m_http->connections(), 0);
        QTest::mouseClick(offer, Qt::LeftButton);
        auto *rates = static_cast<rates::frmRates *>(dialog);
        QTRY_VERIFY_WITH_TIMEOUT(!rates->isFetching(), 10000);
        filled = namedChild<QLabel>(dialog, "lblSummary")->text();
    }));
    QCOMPARE(lacking, "Still on the built-in rates of mid-2001: 150 of the 179 currencies.");
    QCOMPARE(fill, "Fill the &other 150 from currency-api");
    QVERIFY2(filled.startsWith("In use: ECB rates of 18 Dec 2026, for 29 of the 179 currencies.") &&
                 filled.endsWith(" Filled in from currency-api, 29 Sep 2026: 150 more of the 179."),
             qPrintable(filled));
    QCOMPARE(m_http->connections(), 1);

    const QString vietnam = rates::rateBoxText(26350);
    for (const bool restarted : {false, true}) {
        if (restarted) {
            m_window.reset();
            start();
        }
        clickCountry(child<QListWidget>("List1"), QStringLiteral("Japan"));
        clickCountry(child<QListWidget>("List2"), QStringLiteral("Vietnam"));
        QTRY_COMPARE(box("MaskEntry2"), vietnam);
        QCOMPARE(box("MaskEntry"), todays(182.50));
        child<QAction>("mnuCalculate")->trigger();
        const QStringList lines = cardRateLines();
        QCOMPARE(lines.size(), 4);
        // Each side's line with its own rate's mark, front and back.
        for (const QString &line : lines) {
            const QString mark = line.contains(u"JPY") ? FromFile : QStringLiteral("currency-api, 29 Sep 2026");
            QVERIFY2(line.endsWith(u'|' + mark), qPrintable(line));
        }
        QCOMPARE(lines.filter(QStringLiteral("VND|")).size(), 2);
    }
    // Both sources kept as they came; the window still opens where it did, as no fetch of rates was made.
    const rates::KeptRead read = rates::loadKeptRates(rates::keptRatesPath());
    QVERIFY2(read.kept, qPrintable(read.error));
    QCOMPARE(read.kept->sources.size(), 2);
    QCOMPARE(read.kept->sources[0].bytes, fileBytes(Fixture));
    QCOMPARE(read.kept->sources[1].bytes, fileBytes(CurrencyApi));
    QCOMPARE(read.kept->sources[1].from, m_http->url(QStringLiteral("/usd.json")));
    QCOMPARE(read.kept->web.address, QString());
    // The restart fetched nothing.
    QCOMPARE(m_http->connections(), 1);
}

// Twenty times, two copies of the program in one home bring in two different files at nearly the
// same moment, each many times over so that their writes meet. Read at any moment meanwhile, and
// after, the kept file is whole and one of the two, and nothing else is left beside it.
void tst_KeptStart::twoCopiesNeverTearTheFile()
{
    const QStringList files{Fixture, QStringLiteral(TRAVAMINT_RATES_DATA "/currency-api-usd.json")};
    const QList<QByteArray> bytes{fileBytes(files[0]), fileBytes(files[1])};
    const QString folder = m_home->dir.filePath(QStringLiteral(".local/share/Travamint"));
    const QString kept = folder + QStringLiteral("/kept-rates.json");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home->dir.path());
    int won[2] = {0, 0};
    int readsMeanwhile = 0;
    // Either copy's rates, whole; nothing is allowed only before the first copy has kept any.
    auto keptWhole = [&](bool noneYet) {
        const rates::KeptRead read = rates::loadKeptRates(kept);
        if (!read.kept)
            return noneYet && read.error.isEmpty() ? -1 : -2;
        return int(bytes.indexOf(read.kept->sources.first().bytes));
    };
    for (int round = 0; round < 20; ++round) {
        TwoCopies pair;
        auto &copies = pair.copies;
        for (int i = 0; i < 2; ++i) {
            copies[i].setProcessEnvironment(environment);
            copies[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copies[i].start(QStringLiteral(TRAVAMINT_KEPT_COPY), {files[i], QStringLiteral("25")});
        }
        for (QProcess &copy : copies) {
            while (!copy.canReadLine())
                QVERIFY2(copy.waitForReadyRead(10000), "a copy never said it was ready");
            QCOMPARE(copy.readLine(), "ready\n");
        }
        // Each in turn is told first.
        copies[round % 2].write("go\n");
        copies[1 - round % 2].write("go\n");
        QElapsedTimer running;
        running.start();
        while (copies[0].state() != QProcess::NotRunning || copies[1].state() != QProcess::NotRunning) {
            const int found = keptWhole(round == 0);
            QVERIFY2(found >= -1, qPrintable(rates::loadKeptRates(kept).error));
            ++readsMeanwhile;
            QVERIFY(running.elapsed() < 20000);
            copies[0].waitForFinished(1);
            copies[1].waitForFinished(1);
        }
        for (QProcess &copy : copies) {
            QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
            QCOMPARE(copy.exitCode(), 0);
        }
        const int which = keptWhole(false);
        QVERIFY2(which >= 0, qPrintable(rates::loadKeptRates(kept).error));
        ++won[which];
        QCOMPARE(folderContents(folder), QStringList{"kept-rates.json"});
    }
    qInfo("read %d times while the copies ran; the ECB file kept last %d times, the JSON file %d times", readsMeanwhile,
          won[0], won[1]);
}

QTEST_MAIN(tst_KeptStart)
#include "tst_keptstart.moc"
