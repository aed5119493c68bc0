// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rates/fetch/abstractfetch.h"
#include "rates/todaysrates.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslError>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace travamint::rates {

// Fetches over https (or http from this computer) without blocking the event loop, and follows at
// most five redirects, each to an https address.
class RatesFetch : public AbstractRatesFetch {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultDeadline{20000};
    static constexpr qint64 defaultMaxBodyBytes = MaxRatesFileBytes;
    static constexpr int maxRedirects = 5;
    // What Qt's network thread may hold that this fetch has not read yet.
    static constexpr qint64 readAheadBytes = 256 * 1024;

    explicit RatesFetch(QObject *parent = nullptr);
    ~RatesFetch() override;

    // The whole fetch, from start() to the last byte, redirects included.
    void setDeadline(std::chrono::milliseconds deadline);
    // The most bytes of the body accepted, counted after decompression.
    void setMaxBodyBytes(qint64 bytes);
    // Trusted besides the system's certificate authorities.
    void setExtraCaCertificates(const QList<QSslCertificate> &certificates);
    bool isRunning() const;

    void start(const QUrl &url) override;
    void cancel() override;

private:
    void send(const QUrl &url);
    void follow(const QUrl &target);
    void onMetaData();
    void onReadyRead();
    void onReplyFinished();
    void onDeadline();
    QString replyFailure() const;
    // Ends the fetch quietly; the caller emits what there is to say.
    void stop();
    void dropReply();
    void fail(const QString &reason);

    QNetworkAccessManager *m_manager = nullptr;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QByteArray m_body;
    qint64 m_received = 0; // of this answer, whatever its status
    QList<QSslError> m_sslErrors;
    QList<QSslCertificate> m_extraCas;
    qint64 m_maxBodyBytes = defaultMaxBodyBytes;
    int m_redirects = 0;
    // A refused address is told from the event loop, unless cancel() comes first.
    QTimer m_refusal;
    QString m_refusalText;
    // An answer of an error status is ended as soon as it is known.
    QTimer m_errorStatus;
};

} // namespace travamint::rates
