// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/databank.h"

#include <QDesktopServices>

namespace travamint::ui {

QUrl databankUrl()
{
    return QUrl(QStringLiteral("https://" TRAVAMINT_DATABANK_HOST "/databank.htm"));
}

void openDatabank()
{
    // Whether a browser opened is not ours to report.
    QDesktopServices::openUrl(databankUrl());
}

} // namespace travamint::ui
