// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kept rates: the rates in use, kept for the next start in one file of the user's data folder,
// the one thing the program keeps. No widget: the windows decide when to keep and forget.
//
// The file is JSON:
//   {"kind": "Travamint kept rates", "version": 1,
//    "sources": [{"name": "ECB", "from": "https://...", "broughtIn": "2026-12-18T09:30:00Z",
//                 "bytes": "<the file as received, in base64>"}],
//    "web": {"source": "<the offered source's address>", "address": "<the address as typed>"},
//    "fee": "2.5"}
// "sources" lists the sources in use, the first the one brought in, the second the one that filled in
// the rates it lacks, at most MaxKeptSources, and none when only a fee is kept; each source's bytes go
// through readRates() again, with all its checks, as a file would. The fee is in per cent, in the C
// locale's number form; one that cannot be read is no fee, and the rates stay usable. A reader takes
// what it knows and leaves the rest, so that a later program can add what this one has no use for
// and still be read here; a change this reader could not follow raises "version".

#include "rates/todaysrates.h"
#include "core/fee.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <utility>

namespace travamint::rates {

inline constexpr int KeptRatesVersion = 1;
inline constexpr qsizetype MaxKeptSources = 2;

// What the rates window's web part held at the last fetch: the source offered (by its address) and
// the address as typed. The window opens on it again.
struct WebChoice {
    QUrl source;
    QString address;
};

struct KeptRates {
    QList<RatesSource> sources; // BroughtRates::sources()
    WebChoice web;              // an empty address when no fetch was made
    Fee fee = {};               // none unless given

    // The rates in use they make: the first source, filled in from the second where there is one.
    BroughtRates inUse() const;
};

// Where the rates are kept: kept-rates.json in QStandardPaths::AppDataLocation.
QString keptRatesPath();

// Why kept rates cannot be used, kept as such to be worded when said, as a Refusal is.
class KeptRefusal {
public:
    enum Reason { None, Empty, TooLarge, CutShort, Damaged, NotKept, Newer, Folder, Unreadable, RatesRefused };

    KeptRefusal() = default;
    KeptRefusal(Reason reason, QString why = {}) : m_reason(reason), m_detail(std::move(why)) {}
    // Rates kept from `from` that the readers refuse now.
    KeptRefusal(const QString &from, Refusal refused)
        : m_reason(RatesRefused), m_detail(from), m_refused(std::move(refused))
    {
    }

    // "⁨kept-rates.json⁩ is damaged.", the name isolated from the words around it.
    QString sentence(const QString &file) const;
    // What that says after the file's name, in English whatever the language: "is damaged". For logs,
    // checks and tests; never shown.
    QString english() const;

private:
    // What fills the wording's places after the file's name.
    QStringList details() const;

    Reason m_reason = None;
    QString m_detail; // why the file could not be read, or where the refused rates came from
    Refusal m_refused;
};

// The file's content for kept, and back. A content that cannot be used gives the reason, said as a
// sentence that names the file.
QByteArray keptRatesContent(const KeptRates &kept);
struct KeptRead {
    std::optional<KeptRates> kept;
    QString error; // refusal.english(); empty with no rates: there is no kept file
    KeptRefusal refusal = {};
};
KeptRead readKeptRates(const QByteArray &content);

// The kept file at path: nothing when there is none, else its rates or why they cannot be used. It is
// only read, never changed.
KeptRead loadKeptRates(const QString &path);

// Writes kept at path, whole or not at all, making its folder if need be, or removes the file when
// there is nothing to bring back (no source and no fee); removes the file. False with the reason when
// they cannot. Forgetting what is not there succeeds.
bool keepRates(const QString &path, const KeptRates &kept, QString *reason);
bool forgetKeptRates(const QString &path, QString *reason);

} // namespace travamint::rates
