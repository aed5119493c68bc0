// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/fetch/lazyfetch.h"

#include "rates/fetch/fetchentry.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QMetaMethod>

#include <utility>

namespace travamint::rates {

LazyRatesFetch::LazyRatesFetch(QObject *parent, const QString &moduleFolder)
    : AbstractRatesFetch(parent), m_moduleFolder(moduleFolder)
{
    m_loadFailure.setSingleShot(true);
    connect(&m_loadFailure, &QTimer::timeout, this,
            [this] { emit failed(std::exchange(m_loadFailureText, QString())); });
}

void LazyRatesFetch::start(const QUrl &url)
{
    cancel();
    if (!m_fetch) {
        if (const QString reason = load(); !reason.isEmpty()) {
            // Told from the event loop, as the module's fetch tells every outcome.
            m_loadFailureText = reason;
            m_loadFailure.start(0);
            return;
        }
    }
    m_fetch->start(url);
}

void LazyRatesFetch::cancel()
{
    m_loadFailure.stop();
    if (m_fetch)
        m_fetch->cancel();
}

QString LazyRatesFetch::load()
{
    const QString folder = m_moduleFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_moduleFolder;
    // Loaded once and never unloaded: the fetch runs code from it for the rest of the run.
    QLibrary module(folder + QLatin1Char('/') + QLatin1String(fetchModuleName));
    const auto entry = reinterpret_cast<CreateRatesFetchEntry>(module.resolve(fetchEntryName));
    AbstractRatesFetch *fetch = entry ? entry(this) : nullptr;
    if (!fetch)
        //: %1 is the system's reason the module could not be loaded
        return tr("the part of the program that fetches could not be loaded (%1).").arg(module.errorString());
    // Its signals are the module's copy of ours, found by their signatures.
    const QMetaObject &ours = AbstractRatesFetch::staticMetaObject;
    const QMetaObject *theirs = fetch->metaObject();
    for (int index = ours.methodOffset(); index < ours.methodCount(); ++index) {
        const QMetaMethod signal = ours.method(index);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        const QMetaMethod source = theirs->method(theirs->indexOfSignal(signal.methodSignature().constData()));
        if (!connect(fetch, source, this, signal)) {
            delete fetch;
            //: %1 is the signal's signature, "finished(QByteArray)"
            return tr("the part of the program that fetches has no signal %1.")
                .arg(QString::fromLatin1(signal.methodSignature()));
        }
    }
    m_fetch = fetch;
    return {};
}

} // namespace travamint::rates
