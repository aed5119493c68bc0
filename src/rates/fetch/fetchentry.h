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

// Every failure of a fetch reads the same way: the address as the traveller gave it, then the
// reason the fetch gave, a sentence of its own.
inline QString fetchFailureText(const QString &address, const QString &reason)
{
    if (address.isEmpty())
        //: %1 is the reason, a clause of its own with its full stop: "no address was given."
        return QCoreApplication::translate("travamint::rates::RatesFetch", "Could not fetch: %1").arg(reason);
    //: %1 is the address as typed; %2 the reason, a clause of its own with its full stop: "the server
    //: refused the connection."
    return QCoreApplication::translate("travamint::rates::RatesFetch", "Could not fetch %1: %2").arg(address, reason);
}

// Plain http is for a server of the traveller's own on this computer, never for a remote one.
inline bool isThisComputer(const QString &host)
{
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("::1") || host == QLatin1String("localhost");
}

// An address as typed: one that names no scheme is read as https, or as http on this computer,
// where a server of the traveller's own seldom has a certificate.
inline QUrl typedAddress(const QString &typed)
{
    const QString text = typed.trimmed();
    const qsizetype schemeEnd = text.indexOf(QLatin1String("://"));
    bool named = schemeEnd > 0 && text[0].isLetter();
    for (qsizetype at = 0; named && at < schemeEnd; ++at) {
        const QChar c = text[at];
        named = c.unicode() < 0x80 && (c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.');
    }
    if (named || text.isEmpty())
        return QUrl(text);
    const QUrl local(QLatin1String("http://") + text);
    return isThisComputer(local.host()) ? local : QUrl(QLatin1String("https://") + text);
}

// The module: its file name without prefix or suffix, and the one function it exports, which makes
// a RatesFetch owned by the given parent.
inline constexpr char fetchModuleName[] = "travamint_fetch";
inline constexpr char fetchEntryName[] = "travamint_createRatesFetch";
using CreateRatesFetchEntry = AbstractRatesFetch *(*)(QObject *parent);

} // namespace travamint::rates
