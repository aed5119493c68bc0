// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program and the fetch module agree on. Header-only, so that the module needs nothing of
// the program's libraries and the program nothing of Qt Network.

#include <QCoreApplication>
#include <QString>
#include <QUrl>

class QObject;

namespace travamint::rates {

class AbstractRatesFetch;

// Every failure of a fetch reads the same way: the address, then the reason as a sentence.
inline QString fetchFailureText(const QUrl &url, const QString &reason)
{
    if (url.isEmpty())
        return QCoreApplication::translate("travamint::rates::RatesFetch", "Could not fetch: %1").arg(reason);
    return QCoreApplication::translate("travamint::rates::RatesFetch", "Could not fetch %1: %2")
        .arg(url.toDisplayString(), reason);
}

// The module: its file name without prefix or suffix, and the one function it exports, which makes
// a RatesFetch owned by the given parent.
inline constexpr char fetchModuleName[] = "travamint_fetch";
inline constexpr char fetchEntryName[] = "travamint_createRatesFetch";
using CreateRatesFetchEntry = AbstractRatesFetch *(*)(QObject *parent);

} // namespace travamint::rates
