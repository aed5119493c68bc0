// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/ui/ratesfiles.h"

#include "platform/quietdialogs.h"
#include "rates/ratecollector.h"
#include "rates/ui/frmrates_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace travamint::rates {

QString askRatesFile(QWidget *owner, QFileDialog::AcceptMode mode, const QString &suggestedName)
{
    const RatesTexts t = texts();
    const platform::QuietDialogs quiet; // outlives the dialog, whose destructor writes the settings
    QFileDialog dialog(owner, mode == QFileDialog::AcceptOpen ? t.openTitle : t.saveTitle);
    dialog.setObjectName(QStringLiteral("ratesFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The content says what a file holds, whatever its name: every file can be chosen.
    dialog.setNameFilters({t.allFiles, t.filters});
    // A rates file is looked for, and saved, where a browser puts what it fetches.
    dialog.setDirectory(platform::dialogFolder(QStandardPaths::DownloadLocation));
    if (mode == QFileDialog::AcceptSave) {
        dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
        dialog.selectFile(suggestedName);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

RatesPublisher publisherOf(const TodaysRates &rates)
{
    switch (rates.format) {
    case RatesFormat::Ecb:
        return {RatesPublisher::Ecb, {}};
    case RatesFormat::CurrencyApi:
        return {RatesPublisher::CurrencyApi, {}};
    case RatesFormat::BaseAndRates:
        break;
    }
    // The reader names a file that gives no provider by its base alone.
    if (rates.source == detail::baseNamedSource(rates.base))
        return {RatesPublisher::Base, rates.base};
    return {RatesPublisher::Host, rates.source};
}

QString savedFileName(const TodaysRates &rates)
{
    const RatesTexts t = texts();
    const RatesPublisher publisher = publisherOf(rates);
    QString name;
    for (const QChar c : publisher.name)
        name += c.isLetterOrNumber() || c == u'-' || c == u'.' ? c : u' ';
    name = name.simplified();
    const QString day = rates.date.toString(Qt::ISODate);
    QString file;
    switch (publisher.kind) {
    case RatesPublisher::Ecb:
        file = t.savedNameEcb.arg(day);
        break;
    case RatesPublisher::CurrencyApi:
        file = t.savedNameCurrencyApi.arg(day);
        break;
    case RatesPublisher::Host:
        file = t.savedNameHost.arg(name, day);
        break;
    case RatesPublisher::Base:
        file = t.savedNameBase.arg(name, day);
        break;
    }
    return file + (rates.format == RatesFormat::Ecb ? QStringLiteral(".xml") : QStringLiteral(".json"));
}

bool readRatesFile(const QString &path, QByteArray *bytes, QString *reason)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        *bytes = file.read(MaxRatesFileBytes + 1); // one byte more than allowed says it is too large
    if (file.isOpen() && file.error() == QFileDevice::NoError)
        return true;
    *reason = file.errorString();
    return false;
}

} // namespace travamint::rates
