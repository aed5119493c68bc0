// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A rates file written for the tests, from the folder the test's build names in TRAVAMINT_RATES_DATA.
inline QByteArray ratesDataFile(const char *name)
{
    QFile file(QStringLiteral(TRAVAMINT_RATES_DATA "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the rates file %s is missing", name);
    return file.readAll();
}
