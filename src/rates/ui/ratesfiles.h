// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rates/todaysrates.h"

#include <QByteArray>
#include <QFileDialog>
#include <QString>

// The files of today's rates: the one the traveller brings them in from, and the one they are saved
// to, as they came.
namespace travamint::rates {

// Qt's own file dialog, opening a file or saving one under suggestedName, in the Downloads folder;
// its settings are kept aside and a desktop's native dialog, which keeps a list of recent files, is
// not used. Empty when cancelled.
QString askRatesFile(QWidget *owner, QFileDialog::AcceptMode mode, const QString &suggestedName = QString());

// Who published a file's rates, as the dialog's sentences name them: the ECB, currency-api, the
// service whose host the file gives, or, for a file that names no one, the base it counts in.
struct RatesPublisher {
    enum Kind { Ecb, CurrencyApi, Host, Base } kind;
    QString name; // the host or the base code; empty for the ECB and currency-api
};
RatesPublisher publisherOf(const TodaysRates &rates);

// What a saved file is suggested to be called: its source and day, and what its content is.
QString savedFileName(const TodaysRates &rates);

// Reads at most one byte more than a rates file may hold; false with the reason when it cannot.
bool readRatesFile(const QString &path, QByteArray *bytes, QString *reason);

} // namespace travamint::rates
