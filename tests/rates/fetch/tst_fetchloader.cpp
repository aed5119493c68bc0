// SPDX-License-Identifier: GPL-3.0-or-later
// The program's side of a fetch: the module loaded from the build's program folder on the first
// fetch, and Qt Network with it, not before. This program links no Qt Network of its own, so a
// Python web server on 127.0.0.1 serves the files.

#include "rates/fetch/fetchentry.h"
#include "rates/fetch/lazyfetch.h"
#include "testsupport.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

using travamint::rates::LazyRatesFetch;

namespace {

// Checks that LazyRatesFetch brings in its module, and Qt Network with it, at the first start(),
// and that results, failures and cancelling pass through it. initTestCase() writes a sample file,
// starts the web server on a free port and reads that port from the server's first line of output;
// url() builds addresses from it. The process's own memory map tells whether the library is
// loaded.
const QByteArray sampleRates = "EUR,1.0\nUSD,1.0842\n";

// Looks for the library's file name among the files mapped into this process. It also returns
// false when the map cannot be opened.
bool networkLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Network.so");
}

} // namespace

class tst_FetchLoader : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void missingModuleFails();
    void networkLoadsOnFirstFetch();
    void outcomesComeThrough_data();
    void outcomesComeThrough();
    void cancelReachesTheModule();
    void typedAddressesAreRead_data();
    void typedAddressesAreRead();

private:
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path); }

    QString m_binDir;
    QTemporaryDir m_served;
    QProcess m_server;
    // 0 until initTestCase() has read the port, so url() is of use only after that.
    int m_port = 0;
};

void tst_FetchLoader::initTestCase()
{
    failOnQtWarnings();
    m_binDir = qEnvironmentVariable("TRAVAMINT_BIN_DIR");
    QVERIFY2(!m_binDir.isEmpty(), "TRAVAMINT_BIN_DIR is not set");
    QVERIFY(m_served.isValid());
    QFile rates(m_served.filePath(QStringLiteral("rates.csv")));
    QVERIFY(rates.open(QIODevice::WriteOnly) && rates.write(sampleRates) == sampleRates.size());
    // Closing flushes the file, so the server finds all of it.
    rates.close();

    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QVERIFY2(!python.isEmpty(), "no python3 on the PATH");
    // The server's request log goes to the test's own error output, which leaves standard output
    // for the line with the port.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The server goes with this test however it ends: a crash or a kill never runs ~QProcess.
    const pid_t test = getpid();
    // Runs in the child between fork and exec. The death signal covers a test that ends later; the
    // getppid() check covers one that was gone before prctl() took effect, when no signal would
    // come any more.
    m_server.setChildProcessModifier([test] {
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != test)
            _exit(127);
    });
    // -u turns off Python's buffering, so the line with the port arrives at once; port 0 lets the
    // system choose a free one.
    m_server.start(python, {"-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", m_served.path()});
    QVERIFY(m_server.waitForStarted(10000));
    // "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
    QVERIFY(QTest::qWaitFor([this] { return m_server.canReadLine(); }, 10000));
    const QRegularExpressionMatch port =
        QRegularExpression(QStringLiteral(" port (\\d+) ")).match(QString::fromUtf8(m_server.readLine()));
    QVERIFY(port.hasMatch());
    m_port = port.captured(1).toInt();
}

void tst_FetchLoader::cleanupTestCase()
{
    // Stopped here because ~QProcess warns when its process is still running.
    m_server.kill();
    m_server.waitForFinished(5000);
}

void tst_FetchLoader::missingModuleFails()
{
    QTemporaryDir empty;
    LazyRatesFetch fetch(nullptr, empty.path());
    QSignalSpy failed(&fetch, &LazyRatesFetch::failed);
    fetch.start(QUrl(url(QStringLiteral("/rates.csv"))));
    QVERIFY(failed.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 5000);
    const QString message = failed.at(0).at(0).toString();
    QVERIFY2(message.startsWith("the part of the program that fetches could not be loaded ("), qPrintable(message));
    QVERIFY2(message.contains(empty.path()), qPrintable(message));
    QVERIFY(!fetch.isLoaded());
    QVERIFY(!networkLoaded());
}

void tst_FetchLoader::networkLoadsOnFirstFetch()
{
    // Asked again after the object is made, so that a load at either point shows: making a
    // LazyRatesFetch must not load anything, only start() may.
    QVERIFY(!networkLoaded());
    LazyRatesFetch fetch(nullptr, m_binDir);
    QSignalSpy finished(&fetch, &LazyRatesFetch::finished);
    QSignalSpy progress(&fetch, &LazyRatesFetch::progress);
    QVERIFY(!networkLoaded());
    fetch.start(QUrl(url(QStringLiteral("/rates.csv"))));
    // Loading is done within start(), so this holds before the event loop has run.
    QVERIFY(fetch.isLoaded());
    QVERIFY(networkLoaded());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(finished.at(0).at(0).toByteArray(), sampleRates);
    QVERIFY(!progress.isEmpty());
    // The sample is 8 + 11 = 19 bytes, and the last report must have reached that.
    QCOMPARE(progress.last().at(0).toLongLong(), qint64(sampleRates.size()));
}

void tst_FetchLoader::outcomesComeThrough_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("good file") << url(QStringLiteral("/rates.csv")) << sampleRates << QString();
    QTest::newRow("404") << url(QStringLiteral("/missing.csv")) << QByteArray()
                         << "the server answered 404 File not found.";
    QTest::newRow("refused address")
        << "ftp://127.0.0.1/rates.csv" << QByteArray()
        << "only https addresses are fetched, and plain http ones only from this computer.";
}

void tst_FetchLoader::outcomesComeThrough()
{
    QFETCH(QString, address);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    LazyRatesFetch fetch(nullptr, m_binDir);
    QSignalSpy finished(&fetch, &LazyRatesFetch::finished);
    QSignalSpy failed(&fetch, &LazyRatesFetch::failed);
    fetch.start(QUrl(address));
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 10000));
    // An empty message marks a row that must succeed.
    if (message.isEmpty()) {
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        QCOMPARE(finished.at(0).at(0).toByteArray(), body);
    } else {
        QVERIFY(finished.isEmpty());
        QCOMPARE(failed.at(0).at(0).toString(), message);
    }
}

void tst_FetchLoader::cancelReachesTheModule()
{
    LazyRatesFetch fetch(nullptr, m_binDir);
    QSignalSpy finished(&fetch, &LazyRatesFetch::finished);
    QSignalSpy failed(&fetch, &LazyRatesFetch::failed);
    fetch.start(QUrl(url(QStringLiteral("/rates.csv"))));
    fetch.cancel();
    // The same fetch, not cancelled, ends well within this (networkLoadsOnFirstFetch).
    QTest::qWait(1000);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 0);
    // The same object must work again after a cancel. A count of exactly 1 also shows that the
    // cancelled fetch added nothing late.
    fetch.start(QUrl(url(QStringLiteral("/rates.csv"))));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
}

void tst_FetchLoader::typedAddressesAreRead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");
    const QString ecb = QStringLiteral("https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
    QTest::newRow("https, as typed") << ecb << ecb;
    QTest::newRow("no scheme: https") << "www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml" << ecb;
    QTest::newRow("a scheme in capitals") << "HTTPS://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml" << ecb;
    QTest::newRow("this computer by number: http") << "127.0.0.1:8765/r.json"
                                                   << "http://127.0.0.1:8765/r.json";
    QTest::newRow("this computer by name: http") << "LocalHost:8765/r.json"
                                                 << "http://localhost:8765/r.json";
    QTest::newRow("this computer in IPv6: http") << "[::1]:8765/r.json"
                                                 << "http://[::1]:8765/r.json";
    QTest::newRow("blanks around") << " \t127.0.0.1:8765/r.json "
                                   << "http://127.0.0.1:8765/r.json";
    QTest::newRow("another computer by number: https") << "192.168.1.10/r.json"
                                                       << "https://192.168.1.10/r.json";
    QTest::newRow("a name that begins like localhost: https") << "localhost.example.org/r.json"
                                                              << "https://localhost.example.org/r.json";
    QTest::newRow("an address within the address") << "example.org/go?to=https://example.net"
                                                   << "https://example.org/go?to=https://example.net";
    // Refused by the fetch, with its own reason.
    QTest::newRow("another scheme, as typed") << "ftp://127.0.0.1/r.json"
                                              << "ftp://127.0.0.1/r.json";
    QTest::newRow("nothing") << "  "
                             << "";
}

void tst_FetchLoader::typedAddressesAreRead()
{
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QCOMPARE(travamint::rates::typedAddress(typed).toString(), read);
}

QTEST_GUILESS_MAIN(tst_FetchLoader)
#include "tst_fetchloader.moc"
