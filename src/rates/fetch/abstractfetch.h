// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

namespace travamint::rates {

// A fetch of one rates file, as the program and the fetch module both see it: the module makes a
// RatesFetch, the program a LazyRatesFetch in front of it. Each start() ends in exactly one
// finished() or failed(), told from the event loop, unless cancel() comes first, after which nothing
// more is emitted. A failure is told by its reason, a sentence that fetchFailureText() puts after
// the address as the caller names it.
// The program and the module each have their own copy of this class's meta-object, so a signal is
// connected from one to the other by its signature, not by its address.
class AbstractRatesFetch : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    // Cancels a fetch still running, then fetches url.
    virtual void start(const QUrl &url) = 0;
    virtual void cancel() = 0;

signals:
    // total is -1 while the size is not known.
    void progress(qint64 received, qint64 total);
    void finished(const QByteArray &body);
    void failed(const QString &reason);
};

} // namespace travamint::rates
