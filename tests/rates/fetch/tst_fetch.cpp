// SPDX-License-Identifier: GPL-3.0-or-later
// The fetch against servers of the test's own on 127.0.0.1: plain http for the answers a server can
// give, and https with a certificate authority made for the run.

#include "httpresponder.h"
#include "rates/fetch/ratesfetch.h"
#include "testsupport.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <functional>
#include <limits>

using travamint::rates::RatesFetch;
using namespace std::chrono_literals;

namespace {

// Runs RatesFetch against local responders and checks the exact text or bytes it reports.
// initTestCase() sets up two plain servers and their routes, and the https server is built when
// the first https row asks for it. Most cases are table rows passed through checkOutcome(), which
// starts a fetch, waits for its signal and makes sure that just one came. The responders live on
// between tests, so a test that counts connections first resets the count or waits for the old
// ones to go.
constexpr qint64 mebibyte = 1024 * 1024;
const QByteArray sampleRates = "EUR,1.0\nUSD,1.0842\nJPY,169.37\nCHF,0.9513\n";

// What HTTP calls deflate: a zlib stream, which qCompress writes after four bytes of length.
QByteArray deflated(const QByteArray &data)
{
    return qCompress(data).mid(4);
}

// A figure of /proc/self/status, in KiB: VmRSS for the memory in use, VmHWM for its peak.
qint64 memoryKiB(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer holds freed memory aside, 256 MiB of it by default, before it reuses any.
constexpr qint64 memoryBoundKiB = (64 + 256) * 1024;
#else
constexpr qint64 memoryBoundKiB = 64 * 1024;
#endif

// The memory a fetch takes, from now on: its peak above what is in use now, and a watch every 10 ms
// that cancels the fetch once it grows past the bound, so that a failing run does not take the
// machine's memory.
class MemoryWatch {
public:
    explicit MemoryWatch(RatesFetch &fetch) : m_beforeKiB(memoryKiB("VmRSS"))
    {
        // Writing 5 there starts the peak over from the memory in use.
        QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
        m_ready = m_beforeKiB > 0 && clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
        QObject::connect(&m_timer, &QTimer::timeout, &fetch, [this, &fetch] {
            if (!m_overBound && memoryKiB("VmRSS") - m_beforeKiB > memoryBoundKiB) {
                m_overBound = true;
                fetch.cancel();
            }
        });
        m_timer.start(10);
    }

    bool isReady() const { return m_ready; }
    bool overBound() const { return m_overBound; }
    qint64 grownKiB() const { return memoryKiB("VmHWM") - m_beforeKiB; }
    bool keptBound() const { return !m_overBound && grownKiB() < memoryBoundKiB; }

private:
    qint64 m_beforeKiB;
    bool m_ready = false;
    bool m_overBound = false;
    QTimer m_timer;
};

// Runs the event loop until done() holds or timeoutMs have passed. Unlike QTest::qWaitFor, which
// sleeps 10 ms between rounds, it lets a fetch read a fast stream as the program's own loop would.
bool spinUntil(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Something to wake the loop if nothing else comes.
    QTimer wake;
    wake.start(50);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

// By a table of the 256 bytes' remainders: the bomb's 256 MiB took seconds bit by bit.
quint32 crc32(const QByteArray &data)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> remainders{};
        for (quint32 byte = 0; byte < 256; ++byte) {
            quint32 crc = byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
            remainders[byte] = crc;
        }
        return remainders;
    }();
    quint32 crc = 0xffffffff;
    for (const char byte : data)
        crc = (crc >> 8) ^ table[(crc ^ quint8(byte)) & 0xff];
    return ~crc;
}

// The same deflate data in a gzip file's frame: its head, and its checksum and length at the end.
QByteArray gzipped(const QByteArray &data)
{
    const QByteArray zlib = deflated(data);
    QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    out += zlib.mid(2, zlib.size() - 6);
    for (const quint32 word : {crc32(data), quint32(data.size())})
        for (int shift = 0; shift < 32; shift += 8)
            out += char(word >> shift);
    return out;
}

Answer packed(const QByteArray &body, const QByteArray &encoding = "deflate")
{
    Answer answer = Answer::ok(encoding == "gzip" ? gzipped(body) : deflated(body));
    answer.headers << "Content-Encoding: " + encoding;
    return answer;
}

} // namespace

class tst_Fetch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedBeforeAnyRequest_data();
    void refusedBeforeAnyRequest();
    void outcomes_data();
    void outcomes();
    void redirectToPlainHttpIsNotFollowed_data();
    void redirectToPlainHttpIsNotFollowed();
    void cancelAnswersAtOnce();
    void namesTheProgram();
    void endlessAnswerIsStopped_data();
    void endlessAnswerIsStopped();
    void cancelDuringAnEndlessAnswer();
    void packedBombIsStopped_data();
    void packedBombIsStopped();
    void https_data();
    void https();

private:
    // Starts url and checks its one outcome: body when reason is empty, else the failure with that
    // reason (only its beginning when reasonIsPrefix).
    void checkOutcome(RatesFetch &fetch, const QString &url, const QByteArray &body, const QString &reason,
                      bool reasonIsPrefix = false);
    bool makeHttpsServer();

    HttpResponder *m_http = nullptr;
    // A server apart from m_http, so that its connection count answers one question: was the
    // redirect followed?
    HttpResponder *m_plainTarget = nullptr;
    // Null until makeHttpsServer() has made the certificates and the server.
    HttpResponder *m_https = nullptr;
    // An address on a port that was free a moment ago and has no listener any more.
    QString m_closedPortUrl;
    // Holds the keys and certificates of the run; the folder is removed with the test object.
    QTemporaryDir m_tlsDir;
    // Handed to the fetches that should accept the https server; a fetch without it meets an
    // unknown authority.
    QList<QSslCertificate> m_testCa;
};

void tst_Fetch::initTestCase()
{
    failOnQtWarnings();
    m_http = new HttpResponder(new QTcpServer(this));
    m_plainTarget = new HttpResponder(new QTcpServer(this));
    QVERIFY(m_http->isListening() && m_plainTarget->isListening());
    m_http->route("/rates.csv", Answer::ok(sampleRates));
    m_http->route("/packed.csv", packed(sampleRates));
    m_http->route("/exactly-4-mib", Answer::ok(QByteArray(4 * mebibyte, 'x')));
    m_http->route("/over-4-mib", Answer::ok(QByteArray(4 * mebibyte + 1, 'x')));
    // Figures, as a rates file holds them, that pack to a third or so: no bomb, only too large.
    QByteArray figures;
    for (quint32 seed = 1; figures.size() < 5 * mebibyte; seed = seed * 1103515245 + 12345)
        figures += QByteArray::number(seed % 100000) + ',';
    m_http->route("/packed-over-4-mib", packed(figures));
    m_http->route("/gzipped.csv", packed(sampleRates, "gzip"));
    Answer damaged = packed(sampleRates, "gzip");
    damaged.body[12] = char(~damaged.body[12]);
    m_http->route("/damaged.csv", damaged);
    m_http->route("/broken", Answer::status("HTTP/1.1 500 Internal Server Error"));
    m_http->route("/no-phrase", Answer::status("HTTP/1.1 503 "));
    Answer bigError = Answer::status("HTTP/1.1 404 Not Found");
    bigError.body = QByteArray(5 * mebibyte, 'e');
    m_http->route("/big-error", bigError);
    m_http->route("/silent", {"HTTP/1.1 200 OK", {}, sampleRates, Answer::Pace::Never});
    m_http->route("/slow", {"HTTP/1.1 200 OK", {}, sampleRates, Answer::Pace::Trickle});
    m_http->route("/hang-up", {"HTTP/1.1 200 OK", {}, sampleRates, Answer::Pace::HangUp});
    m_plainTarget->route("/rates.csv", Answer::ok(sampleRates));

    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost));
    m_closedPortUrl = QStringLiteral("http://127.0.0.1:%1/rates.csv").arg(closed.serverPort());
}

void tst_Fetch::checkOutcome(RatesFetch &fetch, const QString &url, const QByteArray &body, const QString &reason,
                             bool reasonIsPrefix)
{
    QSignalSpy finished(&fetch, &RatesFetch::finished);
    QSignalSpy failed(&fetch, &RatesFetch::failed);
    fetch.start(QUrl(url));
    QVERIFY(fetch.isRunning());
    QVERIFY(QTest::qWaitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }, 10000));
    // One outcome and nothing after it.
    QTest::qWait(50);
    QCOMPARE(finished.count() + failed.count(), 1);
    QVERIFY(!fetch.isRunning());
    if (reason.isEmpty()) {
        QVERIFY2(failed.isEmpty(), qPrintable(failed.value(0).value(0).toString()));
        QCOMPARE(finished.at(0).at(0).toByteArray(), body);
        return;
    }
    QVERIFY2(finished.isEmpty(), "fetched although a failure was expected");
    const QString told = failed.at(0).at(0).toString();
    if (reasonIsPrefix)
        QVERIFY2(told.startsWith(reason), qPrintable(told));
    else
        QCOMPARE(told, reason);
}

void tst_Fetch::refusedBeforeAnyRequest_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("reason");
    const QString schemes =
        QStringLiteral("only https addresses are fetched, and plain http ones only from this computer.");
    const QString incomplete = QStringLiteral("it is not a complete web address (one that begins with https://).");
    // The port of the running server, so that a request sent in spite of the refusal would reach
    // m_http and be counted.
    const QString port = QString::number(QUrl(m_http->url("/")).port());
    QTest::newRow("file") << "file:///etc/hostname" << schemes;
    QTest::newRow("ftp to this computer") << "ftp://127.0.0.1:" + port + "/rates.csv" << schemes;
    // The same listener as 127.0.0.1, so a request would be counted.
    QTest::newRow("http to another address") << "http://[::ffff:127.0.0.1]:" + port + "/rates.csv"
                                             << "plain http is fetched only from this computer; use the https address.";
    QTest::newRow("no scheme") << "www.example.org/rates.csv" << incomplete;
    QTest::newRow("https without a host") << "https:///rates.csv" << incomplete;
    QTest::newRow("empty") << ""
                           << "no address was given.";
}

void tst_Fetch::refusedBeforeAnyRequest()
{
    QFETCH(QString, url);
    QFETCH(QString, reason);
    // Earlier tests connected to the same server, so the count has to start from nought here.
    m_http->reset();
    RatesFetch fetch;
    checkOutcome(fetch, url, {}, reason);
    QCOMPARE(m_http->connections(), 0);
}

void tst_Fetch::outcomes_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("deadlineMs");
    const auto at = [this](const char *path) { return m_http->url(QLatin1String(path)); };
    const QString tooLarge = QStringLiteral("the answer is larger than 4 MiB.");
    const QString unpackFailed = QStringLiteral(
        "the answer came compressed and could not be unpacked: it is damaged, or it unpacks to more than 4 MiB.");
    QTest::newRow("good file") << at("/rates.csv") << sampleRates << QString() << 0;
    QTest::newRow("packed file") << at("/packed.csv") << sampleRates << QString() << 0;
    QTest::newRow("exactly 4 MiB") << at("/exactly-4-mib") << QByteArray(4 * mebibyte, 'x') << QString() << 0;
    QTest::newRow("a byte over 4 MiB") << at("/over-4-mib") << QByteArray() << tooLarge << 0;
    QTest::newRow("over 4 MiB once unpacked") << at("/packed-over-4-mib") << QByteArray() << tooLarge << 0;
    QTest::newRow("gzipped file") << at("/gzipped.csv") << sampleRates << QString() << 0;
    QTest::newRow("packed, and damaged") << at("/damaged.csv") << QByteArray() << unpackFailed << 0;
    QTest::newRow("404") << at("/missing") << QByteArray() << "the server answered 404 Not Found." << 0;
    QTest::newRow("404 with a large page")
        << at("/big-error") << QByteArray() << "the server answered 404 Not Found." << 0;
    QTest::newRow("500") << at("/broken") << QByteArray() << "the server answered 500 Internal Server Error." << 0;
    QTest::newRow("status without a phrase") << at("/no-phrase") << QByteArray() << "the server answered 503." << 0;
    QTest::newRow("never answers") << at("/silent") << QByteArray() << "the server did not answer within 0.5 seconds."
                                   << 500;
    // Long enough for the head and the first byte to arrive, and shorter than the wait for the second.
    QTest::newRow("a byte a second") << at("/slow") << QByteArray()
                                     << "the answer did not arrive in full within 1.25 seconds." << 1250;
    QTest::newRow("hangs up") << at("/hang-up") << QByteArray()
                              << "the server closed the connection before the answer was complete." << 0;
    QTest::newRow("nobody listening") << m_closedPortUrl << QByteArray() << "the server refused the connection." << 0;
}

void tst_Fetch::outcomes()
{
    QFETCH(QString, url);
    QFETCH(QByteArray, body);
    QFETCH(QString, reason);
    QFETCH(int, deadlineMs);
    RatesFetch fetch;
    if (deadlineMs > 0)
        fetch.setDeadline(std::chrono::milliseconds(deadlineMs));
    QSignalSpy progress(&fetch, &RatesFetch::progress);
    QElapsedTimer clock;
    clock.start();
    checkOutcome(fetch, url, body, reason);
    // A failed QVERIFY or QCOMPARE in checkOutcome() leaves that function only, so this one has to
    // ask before it goes on.
    if (QTest::currentTestFailed())
        return;
    // The fetch must not give up before its deadline.
    if (deadlineMs > 0)
        QVERIFY2(clock.elapsed() >= deadlineMs, qPrintable(QString::number(clock.elapsed())));
    // A body is given just for the rows that succeed. Their last progress report must have the
    // bytes received equal to the total, for the packed file too.
    if (!body.isEmpty()) {
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toLongLong(), progress.last().at(1).toLongLong());
    }
}

void tst_Fetch::redirectToPlainHttpIsNotFollowed_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("302") << 302;
    QTest::newRow("308") << 308;
}

void tst_Fetch::redirectToPlainHttpIsNotFollowed()
{
    QFETCH(int, code);
    const QString target = m_plainTarget->url(QStringLiteral("/rates.csv"));
    // Each code gets a path of its own, such as /away-302, so the rows do not overwrite each
    // other's route.
    const QByteArray path = "/away-" + QByteArray::number(code);
    m_http->route(path, Answer::redirect(code, target));
    m_plainTarget->reset();
    RatesFetch fetch;
    checkOutcome(fetch, m_http->url(QString::fromLatin1(path)), {},
                 "the server sent it on to " + target + ", which is not an https address, so it was not followed.");
    // Time for a stray request to arrive.
    QTest::qWait(200);
    QCOMPARE(m_plainTarget->connections(), 0);
}

void tst_Fetch::cancelAnswersAtOnce()
{
    QTRY_COMPARE_WITH_TIMEOUT(m_http->openConnections(), 0, 5000);
    RatesFetch fetch;
    QSignalSpy progress(&fetch, &RatesFetch::progress);
    QSignalSpy finished(&fetch, &RatesFetch::finished);
    QSignalSpy failed(&fetch, &RatesFetch::failed);
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
    ticker.start(20);

    fetch.start(QUrl(m_http->url(QStringLiteral("/slow"))));
    // The second byte comes a second after the first; the event loop runs all the while, so the
    // ticker, due every 20 ms, comes round many times. A loaded machine may hand both bytes over in
    // one report, so the count is taken over the whole wait, and a loop held up by the fetch would
    // have run the ticker once at most.
    QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toLongLong() >= 2, 10000);
    QVERIFY2(ticks >= 2, qPrintable(QStringLiteral("%1 ticks while the answer trickled in").arg(ticks)));
    QCOMPARE(m_http->openConnections(), 1);

    // Called from the event loop, as a button would call it, and done before it returns.
    bool cancelled = false;
    QTimer::singleShot(0, &fetch, [&] {
        fetch.cancel();
        cancelled = !fetch.isRunning();
    });
    QTRY_VERIFY_WITH_TIMEOUT(cancelled, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_http->openConnections(), 0, 10000);
    // The server has seen the connection go, and its trickle with it; what the fetch may still have
    // queued comes now or never.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 0);

    // A refusal not told yet is cancelled too: another fetch's refusal, asked for later and told
    // the same way, comes first.
    fetch.start(QUrl(QStringLiteral("ftp://127.0.0.1/rates.csv")));
    fetch.cancel();
    RatesFetch later;
    QSignalSpy laterFailed(&later, &RatesFetch::failed);
    later.start(QUrl(QStringLiteral("ftp://127.0.0.1/rates.csv")));
    QTRY_COMPARE_WITH_TIMEOUT(laterFailed.count(), 1, 10000);
    QCOMPARE(failed.count(), 0);

    // And the same fetch goes on to the next address.
    checkOutcome(fetch, m_http->url(QStringLiteral("/rates.csv")), sampleRates, {});
}

// The request says which program asks, by its name and version, once.
void tst_Fetch::namesTheProgram()
{
    RatesFetch fetch;
    checkOutcome(fetch, m_http->url(QStringLiteral("/rates.csv")), sampleRates, {});
    QStringList agents;
    for (const QByteArray &line : m_http->lastRequest().split('\n'))
        if (line.toLower().startsWith("user-agent:"))
            agents << QString::fromLatin1(line.mid(11).trimmed());
    QCOMPARE(agents, QStringList{QStringLiteral("Travamint/" TRAVAMINT_VERSION)});
}

void tst_Fetch::endlessAnswerIsStopped_data()
{
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QString>("reason");
    QTest::newRow("500") << QByteArray("HTTP/1.1 500 Internal Server Error")
                         << "the server answered 500 Internal Server Error.";
    QTest::newRow("404") << QByteArray("HTTP/1.1 404 Not Found") << "the server answered 404 Not Found.";
    QTest::newRow("200") << QByteArray("HTTP/1.1 200 OK") << "the answer is larger than 4 MiB.";
}

// A server that answers and then sends 64 KiB blocks as fast as it can, for ever: the fetch ends with
// the reason as soon as it may, and the memory stays bounded.
void tst_Fetch::endlessAnswerIsStopped()
{
    QFETCH(QByteArray, statusLine);
    QFETCH(QString, reason);
    EndlessResponder server(statusLine);
    const QString url = server.url(QStringLiteral("/rates.json"));
    QVERIFY(!url.isEmpty());
    RatesFetch fetch;
    fetch.setDeadline(10s);
    QSignalSpy finished(&fetch, &RatesFetch::finished);
    QSignalSpy failed(&fetch, &RatesFetch::failed);
    const MemoryWatch memory(fetch);
    QVERIFY(memory.isReady());

    fetch.start(QUrl(url));
    QVERIFY(spinUntil([&] { return !finished.isEmpty() || !failed.isEmpty() || memory.overBound(); }, 15000));
    QVERIFY2(memory.keptBound(), qPrintable(QStringLiteral("grew by %1 KiB").arg(memory.grownKiB())));
    QVERIFY(finished.isEmpty());
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), reason);
    QVERIFY(!fetch.isRunning());
    // The connection is dropped, not left to stream on.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 5000);
}

// An endless answer of a status whose body is not kept, and no limit to stop it: the memory stays
// bounded while it streams, and Cancel is answered at once.
void tst_Fetch::cancelDuringAnEndlessAnswer()
{
    EndlessResponder server("HTTP/1.1 302 Found");
    const QString url = server.url(QStringLiteral("/rates.json"));
    QVERIFY(!url.isEmpty());
    RatesFetch fetch;
    fetch.setMaxBodyBytes(std::numeric_limits<qint64>::max());
    QSignalSpy progress(&fetch, &RatesFetch::progress);
    QSignalSpy finished(&fetch, &RatesFetch::finished);
    QSignalSpy failed(&fetch, &RatesFetch::failed);
    const MemoryWatch memory(fetch);
    QVERIFY(memory.isReady());

    fetch.start(QUrl(url));
    // Twice the memory's bound in a plain build, had it all been held.
    constexpr qint64 streamed = 128 * mebibyte;
    QVERIFY(spinUntil(
        [&] { return memory.overBound() || (!progress.isEmpty() && progress.last().at(0).toLongLong() > streamed); },
        15000));
    QVERIFY2(memory.keptBound(), qPrintable(QStringLiteral("grew by %1 KiB").arg(memory.grownKiB())));
    QVERIFY(fetch.isRunning());

    // The event loop comes round to the cancel however fast the answer streams, and the cancel ends
    // the fetch before it returns.
    bool cancelled = false;
    QTimer::singleShot(0, &fetch, [&] {
        fetch.cancel();
        cancelled = !fetch.isRunning();
    });
    QTRY_VERIFY_WITH_TIMEOUT(cancelled, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 10000);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(finished.count() + failed.count(), 0);
}

void tst_Fetch::packedBombIsStopped_data()
{
    QTest::addColumn<QByteArray>("encoding");
    QTest::newRow("deflate") << QByteArray("deflate");
    QTest::newRow("gzip") << QByteArray("gzip");
}

// A small answer that unpacks to 256 MiB: stopped once it has unpacked past the size limit, with
// the memory bounded.
void tst_Fetch::packedBombIsStopped()
{
    QFETCH(QByteArray, encoding);
    const QByteArray path = "/bomb." + encoding;
    m_http->route(path, packed(QByteArray(256 * mebibyte, '0'), encoding));
    RatesFetch fetch;
    const MemoryWatch memory(fetch);
    QVERIFY(memory.isReady());
    checkOutcome(fetch, m_http->url(QString::fromLatin1(path)), {},
                 QStringLiteral("the answer came compressed and could not be unpacked: it is damaged, or it unpacks "
                                "to more than 4 MiB."));
    QVERIFY2(memory.keptBound(), qPrintable(QStringLiteral("grew by %1 KiB").arg(memory.grownKiB())));
}

// Builds the server on the first call and returns true at once on later ones, so the openssl runs
// are paid for once. A step that fails before the server exists returns false and leaves m_https
// null, and the next row tries again.
bool tst_Fetch::makeHttpsServer()
{
    if (m_https)
        return true;
    if (!m_tlsDir.isValid())
        return false;
    // A certificate authority of the run's own, and a server certificate from it for this computer.
    const QString dir = m_tlsDir.path();
    QFile extensions(dir + QStringLiteral("/server.ext"));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    // The address in subjectAltName is what the client compares with the host it asked for, and
    // url() gives 127.0.0.1. Without it the certificate would be rejected even with its authority
    // known.
    extensions.write("subjectAltName=IP:127.0.0.1,IP:::1,DNS:localhost\n"
                     "basicConstraints=critical,CA:FALSE\n"
                     "keyUsage=critical,digitalSignature\n"
                     "extendedKeyUsage=serverAuth\n");
    extensions.close();
    // -nodes leaves the keys without a passphrase, so openssl does not stop to ask for one and
    // QSslKey can read the file as it is.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The order matters, as each step uses files of those before: first the authority's key and
    // its self-signed certificate, then the server's key and signing request, then the server's
    // certificate, signed with the authority's key. The file names are relative to the working
    // folder set below.
    const QList<QStringList> steps = {
        QStringList{"req", "-x509"} + ec +
            QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj", "/CN=Travamint test authority",
                        "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign"},
        QStringList{"req"} + ec + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"},
        {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-set_serial", "2", "-days", "2",
         "-extfile", "server.ext", "-out", "server.pem"},
    };
    for (const QStringList &arguments : steps) {
        QProcess openssl;
        openssl.setWorkingDirectory(dir);
        openssl.start(QStringLiteral("openssl"), arguments);
        // waitForFinished() also returns false when openssl could not be started, so a machine
        // without it ends up here too.
        if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode()) {
            qInfo("openssl %s: %s %s", qPrintable(arguments.join(' ')), qPrintable(openssl.errorString()),
                  openssl.readAllStandardError().constData());
            return false;
        }
    }
    QFile keyFile(dir + QStringLiteral("/server.key"));
    if (!keyFile.open(QIODevice::ReadOnly))
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate::fromPath(dir + QStringLiteral("/server.pem")).value(0));
    tls.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
    // The server asks the client for no certificate; this setting has no bearing on how the fetch
    // checks the server.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_testCa = QSslCertificate::fromPath(dir + QStringLiteral("/ca.pem"));
    // The Qt readers report an unreadable file as a null or empty result, so all three are checked
    // here and not left to show up as a failed handshake.
    if (tls.localCertificate().isNull() || tls.privateKey().isNull() || m_testCa.isEmpty())
        return false;
    auto *server = new QSslServer(this);
    // Set before HttpResponder is made, because its constructor starts listening.
    server->setSslConfiguration(tls);
    m_https = new HttpResponder(server, QStringLiteral("https"));
    m_https->route("/rates.csv", Answer::ok(sampleRates));
    m_https->route("/moved", Answer::redirect(301, m_https->url(QStringLiteral("/rates.csv"))));
    m_https->route("/hop/1", Answer::redirect(302, m_https->url(QStringLiteral("/rates.csv"))));
    // /hop/n takes n redirects to reach the file: /hop/5 goes by 4, 3, 2 and 1 to /rates.csv,
    // which makes five, the most allowed, and /hop/6 makes one too many.
    for (int hop = 2; hop <= 6; ++hop)
        m_https->route("/hop/" + QByteArray::number(hop),
                       Answer::redirect(302, m_https->url(QStringLiteral("/hop/%1").arg(hop - 1))));
    return m_https->isListening();
}

void tst_Fetch::https_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reason");
    QTest::newRow("good file") << "/rates.csv" << true << sampleRates << QString();
    QTest::newRow("moved within https") << "/moved" << true << sampleRates << QString();
    QTest::newRow("five redirects") << "/hop/5" << true << sampleRates << QString();
    QTest::newRow("six redirects") << "/hop/6" << true << QByteArray() << "the server redirected it more than 5 times.";
    // Only the beginning: the reasons are OpenSSL's.
    QTest::newRow("unknown authority") << "/rates.csv" << false << QByteArray()
                                       << "the secure connection could not be set up (";
}

void tst_Fetch::https()
{
    QFETCH(QString, path);
    QFETCH(bool, trusted);
    QFETCH(QByteArray, body);
    QFETCH(QString, reason);
    // Called for each row, as any of them may be the first or the only one run.
    QVERIFY2(makeHttpsServer(), "no https server: is openssl installed?");
    RatesFetch fetch;
    if (trusted)
        fetch.setExtraCaCertificates(m_testCa);
    checkOutcome(fetch, m_https->url(path), body, reason, !trusted);
}

// No widgets are used, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_Fetch)
#include "tst_fetch.moc"
