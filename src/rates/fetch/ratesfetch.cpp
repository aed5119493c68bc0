// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/fetch/ratesfetch.h"

#include "rates/fetch/fetchentry.h"

#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QStringList>

#include <utility>

namespace travamint::rates {

namespace {

// Why an address is not fetched at all, or nothing when it may be. Each reason, as every other a fetch
// gives, is a clause that follows "Could not fetch <address>: ".
QString refusal(const QUrl &url)
{
    if (url.isEmpty())
        return RatesFetch::tr("no address was given.");
    const QString scheme = url.scheme();
    const bool web = scheme == QLatin1String("https") || scheme == QLatin1String("http");
    if (!url.isValid() || scheme.isEmpty() || (web && url.host().isEmpty()))
        return RatesFetch::tr("it is not a complete web address (one that begins with https://).");
    if (!web)
        return RatesFetch::tr("only https addresses are fetched, and plain http ones only from this computer.");
    if (scheme == QLatin1String("http") && !isThisComputer(url.host()))
        return RatesFetch::tr("plain http is fetched only from this computer; use the https address.");
    return {};
}

bool isSuccess(const QVariant &status)
{
    return !status.isValid() || (status.toInt() >= 200 && status.toInt() < 300);
}

QString sizeText(qint64 bytes)
{
    constexpr qint64 mebibyte = 1024 * 1024;
    return QLocale().formattedDataSize(bytes, bytes % mebibyte == 0 ? 0 : 1, QLocale::DataSizeIecFormat);
}

} // namespace

RatesFetch::RatesFetch(QObject *parent) : AbstractRatesFetch(parent), m_manager(new QNetworkAccessManager(this))
{
    m_deadline.setSingleShot(true);
    // A coarse timer may fire a twentieth early.
    m_deadline.setTimerType(Qt::PreciseTimer);
    m_deadline.setInterval(defaultDeadline);
    connect(&m_deadline, &QTimer::timeout, this, &RatesFetch::onDeadline);
    m_refusal.setSingleShot(true);
    connect(&m_refusal, &QTimer::timeout, this, [this] { emit failed(std::exchange(m_refusalText, QString())); });
    m_errorStatus.setSingleShot(true);
    connect(&m_errorStatus, &QTimer::timeout, this, [this] { fail(replyFailure()); });
}

RatesFetch::~RatesFetch()
{
    stop();
}

void RatesFetch::setDeadline(std::chrono::milliseconds deadline)
{
    m_deadline.setInterval(deadline);
}

void RatesFetch::setMaxBodyBytes(qint64 bytes)
{
    m_maxBodyBytes = bytes;
}

void RatesFetch::setExtraCaCertificates(const QList<QSslCertificate> &certificates)
{
    m_extraCas = certificates;
}

bool RatesFetch::isRunning() const
{
    return m_reply || m_refusal.isActive();
}

void RatesFetch::start(const QUrl &url)
{
    stop();
    m_redirects = 0;
    if (const QString reason = refusal(url); !reason.isEmpty()) {
        // Told from the event loop like every other outcome, so that the caller is ready for it.
        m_refusalText = reason;
        m_refusal.start(0);
        return;
    }
    send(url);
    m_deadline.start();
}

void RatesFetch::send(const QUrl &url)
{
    QNetworkRequest request(url);
    // Qt 6.4 sends a redirected request several times over and ends a chain of redirects with a
    // status of 100, so each redirect is followed here as a request of its own.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The program by its name, as a server's log and its owner see it, rather than Qt's.
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Travamint/" TRAVAMINT_VERSION));
    if (!m_extraCas.isEmpty()) {
        // The system's authorities named too: a list set or added here stops Qt looking them up on demand.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + m_extraCas);
        request.setSslConfiguration(tls);
    }
    // Qt stops unpacking an answer that unpacks to far more than it sent (a bomb) from this size on,
    // rather than from its own 10 MiB, which it would unpack whole first.
    request.setDecompressedSafetyCheckThreshold(m_maxBodyBytes);
    m_reply = m_manager->get(request);
    // Qt's network thread reads no further ahead than this, however fast a server sends.
    m_reply->setReadBufferSize(readAheadBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &RatesFetch::onMetaData);
    connect(m_reply, &QNetworkReply::readyRead, this, &RatesFetch::onReadyRead);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &RatesFetch::progress);
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) { m_sslErrors = errors; });
    connect(m_reply, &QNetworkReply::finished, this, &RatesFetch::onReplyFinished);
}

void RatesFetch::cancel()
{
    stop();
}

void RatesFetch::stop()
{
    m_deadline.stop();
    m_refusal.stop();
    m_errorStatus.stop();
    m_body.clear();
    m_received = 0;
    m_sslErrors.clear();
    dropReply();
}

void RatesFetch::dropReply()
{
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        // Aborting emits finished(), which must not reach this fetch any more.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void RatesFetch::fail(const QString &reason)
{
    stop();
    emit failed(reason);
}

void RatesFetch::onMetaData()
{
    // An error page is not waited for: its status says what there is to say. Ended from the event
    // loop, as Qt takes an abort within this signal for a second error.
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= 400)
        m_errorStatus.start(0);
}

void RatesFetch::onReadyRead()
{
    const QByteArray chunk = m_reply->readAll();
    m_received += chunk.size();
    // The page of a redirect or an error is not kept, but it is counted: it may be endless too.
    if (isSuccess(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute)))
        m_body += chunk;
    // Counted as it arrives, decompressed, so that neither a long body nor a small packed one fills the memory.
    if (m_received > m_maxBodyBytes)
        //: %1 is a size, "4 MiB"
        fail(tr("the answer is larger than %1.").arg(sizeText(m_maxBodyBytes)));
}

void RatesFetch::follow(const QUrl &target)
{
    if (target.scheme() != QLatin1String("https")) {
        //: %1 is the address the server redirected to
        fail(tr("the server sent it on to %1, which is not an https address, so it was not followed.")
                 .arg(target.toDisplayString()));
        return;
    }
    if (m_redirects == maxRedirects) {
        fail(tr("the server redirected it more than %n times.", nullptr, maxRedirects));
        return;
    }
    ++m_redirects;
    dropReply();
    m_body.clear();
    m_received = 0;
    m_sslErrors.clear();
    send(target);
}

void RatesFetch::onDeadline()
{
    const QString seconds = QLocale().toString(double(m_deadline.intervalAsDuration().count()) / 1000.0, 'g', 6);
    if (m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        //: %1 is a number of seconds, "20"
        fail(tr("the answer did not arrive in full within %1 seconds.").arg(seconds));
    else
        //: %1 is a number of seconds, "20"
        fail(tr("the server did not answer within %1 seconds.").arg(seconds));
}

void RatesFetch::onReplyFinished()
{
    const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (m_reply->error() == QNetworkReply::NoError && !target.isEmpty()) {
        follow(m_reply->url().resolved(target));
        return;
    }
    if (m_reply->error() != QNetworkReply::NoError ||
        !isSuccess(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
        fail(replyFailure());
        return;
    }
    onReadyRead();
    if (!m_reply)
        return;
    QByteArray body = std::exchange(m_body, QByteArray());
    stop();
    emit finished(body);
}

QString RatesFetch::replyFailure() const
{
    const QNetworkReply::NetworkError error = m_reply->error();
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!isSuccess(status)) {
        const QString phrase = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().trimmed();
        //: %1 is the HTTP status the server answered with, "404"
        return phrase.isEmpty() ? tr("the server answered %1.").arg(status.toInt())
                                //: %1 is the HTTP status the server answered with and %2 the server's own
                                //: words for it, which are not translated: "404 Not Found"
                                : tr("the server answered %1 %2.").arg(status.toInt()).arg(phrase);
    }
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return tr("the server refused the connection.");
    case QNetworkReply::RemoteHostClosedError:
        return tr("the server closed the connection before the answer was complete.");
    case QNetworkReply::HostNotFoundError:
        //: %1 is the host of the address
        return tr("no computer named %1 was found; check the address and the network connection.")
            .arg(m_reply->url().host());
    case QNetworkReply::TimeoutError:
        return tr("the connection timed out.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return tr("the network is not available.");
    case QNetworkReply::UnknownNetworkError:
        //: %1 is Qt's own reason
        return tr("the network could not be reached (%1).").arg(m_reply->errorString());
    case QNetworkReply::UnknownContentError:
        // Qt 6.4 gives no reason for what it could not unpack, or would not: the bomb it stops.
        if (m_reply->hasRawHeader("Content-Encoding"))
            //: %1 is a size, "4 MiB"
            return tr("the answer came compressed and could not be unpacked: it is damaged, or it unpacks to "
                      "more than %1.")
                .arg(sizeText(m_maxBodyBytes));
        //: %1 is Qt's own reason
        return tr("the transfer failed (%1).").arg(m_reply->errorString());
    case QNetworkReply::SslHandshakeFailedError: {
        QStringList reasons;
        for (const QSslError &sslError : m_sslErrors)
            reasons << sslError.errorString();
        //: %1 is Qt's own reasons, each after a semicolon
        return tr("the secure connection could not be set up (%1).")
            .arg(reasons.isEmpty() ? m_reply->errorString() : reasons.join(QLatin1String("; ")));
    }
    default:
        //: %1 is Qt's own reason
        return tr("the transfer failed (%1).").arg(m_reply->errorString());
    }
}

} // namespace travamint::rates
