// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rates/fetch/abstractfetch.h"

#include <QString>
#include <QTimer>

namespace travamint::rates {

// The program's side of a fetch. The first start() loads the fetch module from the program's folder
// and makes a RatesFetch of it, so that Qt Network is read from disk then and not at start-up.
// Without the module, start() fails with a message that says so.
class LazyRatesFetch : public AbstractRatesFetch {
    Q_OBJECT

public:
    // The module is looked for in moduleFolder, or beside the program when it is empty.
    explicit LazyRatesFetch(QObject *parent = nullptr, const QString &moduleFolder = QString());

    bool isLoaded() const { return m_fetch != nullptr; }

    void start(const QUrl &url) override;
    void cancel() override;

private:
    // The module's fetch with its signals passed on, or the reason there is none.
    QString load();

    QString m_moduleFolder;
    AbstractRatesFetch *m_fetch = nullptr;
    QTimer m_loadFailure;
    QString m_loadFailureText;
};

} // namespace travamint::rates
