// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/ui/ratesfiles.h"

#include "platform/quietdialogs.h"
#include "rates/ui/frmrates_texts.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace travamint::rates {

QString askRatesFile(QWidget *owner, QFileDialog::AcceptMode mode, const QString &suggestedName)
{
    const RatesTexts &t = texts();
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

QString savedFileName(const TodaysRates &rates)
{
    QString source;
    for (const QChar c : rates.source)
        source += c.isLetterOrNumber() || c == u'-' || c == u'.' ? c : u' ';
    return texts().savedName.arg(source.simplified(), rates.date.toString(Qt::ISODate)) +
           (rates.format == RatesFormat::Ecb ? QStringLiteral(".xml") : QStringLiteral(".json"));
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
