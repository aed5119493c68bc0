// SPDX-License-Identifier: GPL-3.0-or-later
#include "rates/keptrates.h"
#include "rates/ratecollector.h"

#include "platform/wholefile.h"
#include "core/calculate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace travamint::rates {

namespace {

const QString Kind = QStringLiteral("Travamint kept rates");

// Room for every source at the largest a rates file may be, in base64, and what goes round them.
constexpr qsizetype MaxKeptFileBytes = MaxKeptSources * (MaxRatesFileBytes / 3 + 1) * 4 + 64 * 1024;

// Every wording starts with the file's name and ends with a full stop; what stands between, in
// English, is the reason for logs and tests.
const char *wording(KeptRefusal::Reason reason)
{
    switch (reason) {
    case KeptRefusal::None:
    case KeptRefusal::RatesRefused:
        break;
    case KeptRefusal::Empty:
        return QT_TRANSLATE_NOOP("KeptRates", "%1 is empty.");
    case KeptRefusal::TooLarge:
        return QT_TRANSLATE_NOOP("KeptRates", "%1 is too large to hold kept rates.");
    case KeptRefusal::CutShort:
        return QT_TRANSLATE_NOOP("KeptRates", "%1 is cut short.");
    case KeptRefusal::Damaged:
        return QT_TRANSLATE_NOOP("KeptRates", "%1 is damaged.");
    case KeptRefusal::NotKept:
        return QT_TRANSLATE_NOOP("KeptRates", "%1 does not hold kept rates.");
    case KeptRefusal::Newer:
        return QT_TRANSLATE_NOOP("KeptRates", "%1 was written by a newer version of Travamint.");
    case KeptRefusal::Folder:
        return QT_TRANSLATE_NOOP("KeptRates", "%1 is a folder.");
    case KeptRefusal::Unreadable:
        //: %2 is the system's reason, "Permission denied"
        return QT_TRANSLATE_NOOP("KeptRates", "%1 could not be read (%2).");
    }
    return nullptr;
}

QString noFolder(const QString &folder)
{
    //: Why the rates could not be kept, after a colon: %1 is the folder of the file they are kept in
    return QCoreApplication::translate("KeptRates", "its folder %1 could not be made").arg(folder);
}

KeptRead refused(KeptRefusal refusal)
{
    QString english = refusal.english();
    return {std::nullopt, std::move(english), std::move(refusal)};
}

std::optional<RatesSource> readSource(const QJsonValue &value, KeptRefusal *error)
{
    const QJsonObject source = value.toObject();
    const QJsonValue from = source.value(QLatin1String("from"));
    const QJsonValue encoded = source.value(QLatin1String("bytes"));
    const QDateTime broughtIn = QDateTime::fromString(source.value(QLatin1String("broughtIn")).toString(), Qt::ISODate);
    const auto bytes =
        QByteArray::fromBase64Encoding(encoded.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // The name is for whoever looks into the file: the readers name the source again from the bytes.
    if (!value.isObject() || !source.value(QLatin1String("name")).isString() || !from.isString() ||
        !encoded.isString() || !bytes || !broughtIn.isValid()) {
        *error = KeptRefusal::Damaged;
        return std::nullopt;
    }
    // Read again as a file is, with every check: a rule made since they were kept applies to them too.
    const RatesRead read = readRates(*bytes);
    if (!read.rates) {
        *error = {from.toString(), read.refusal};
        return std::nullopt;
    }
    return RatesSource{*read.rates, *bytes, from.toString(), broughtIn};
}

} // namespace

QStringList KeptRefusal::details() const
{
    return m_reason == Unreadable ? QStringList{m_detail} : QStringList{};
}

QString KeptRefusal::sentence(const QString &file) const
{
    if (m_reason == RatesRefused)
        return m_refused.keptSentence(file, m_detail);
    const char *words = wording(m_reason);
    if (!words)
        return {};
    return detail::filledIn(QCoreApplication::translate("KeptRates", words), QStringList{isolated(file)} + details());
}

QString KeptRefusal::english() const
{
    if (m_reason == RatesRefused)
        return m_refused.keptEnglish(m_detail);
    return detail::filledIn(detail::reasonOf(wording(m_reason)), details());
}

BroughtRates KeptRates::inUse() const
{
    return sources.size() > 1 ? filledRates(sources[0], sources[1]) : BroughtRates{sources.value(0)};
}

QString keptRatesPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/kept-rates.json");
}

QByteArray keptRatesContent(const KeptRates &kept)
{
    QJsonArray sources;
    for (const RatesSource &s : kept.sources)
        sources.append(QJsonObject{
            {QStringLiteral("name"), s.rates.source},
            {QStringLiteral("from"), s.from},
            {QStringLiteral("broughtIn"), s.broughtIn.toUTC().toString(Qt::ISODate)},
            {QStringLiteral("bytes"), QString::fromLatin1(s.bytes.toBase64())},
        });
    QJsonObject root{
        {QStringLiteral("kind"), Kind},
        {QStringLiteral("version"), KeptRatesVersion},
        {QStringLiteral("sources"), sources},
    };
    if (!kept.web.address.isEmpty())
        root.insert(QStringLiteral("web"), QJsonObject{{QStringLiteral("source"), kept.web.source.toString()},
                                                       {QStringLiteral("address"), kept.web.address}});
    if (!kept.fee.none())
        root.insert(QStringLiteral("fee"), feeText(kept.fee, QLocale::c()));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

KeptRead readKeptRates(const QByteArray &content)
{
    if (content.isEmpty())
        return refused(KeptRefusal::Empty);
    if (content.size() > MaxKeptFileBytes)
        return refused(KeptRefusal::TooLarge);
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(content, &parsed);
    if (parsed.error != QJsonParseError::NoError)
        // The parser stops at the end of what is there when the rest is missing.
        return refused(parsed.offset >= content.size() ? KeptRefusal::CutShort : KeptRefusal::Damaged);
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("kind")).toString() != Kind)
        return refused(KeptRefusal::NotKept);
    const QJsonValue version = root.value(QLatin1String("version"));
    if (!version.isDouble() || version.toDouble() != version.toInt() || version.toInt() < 1)
        return refused(KeptRefusal::Damaged);
    if (version.toInt() > KeptRatesVersion)
        return refused(KeptRefusal::Newer);

    const QJsonValue sources = root.value(QLatin1String("sources"));
    const QJsonArray list = sources.toArray();
    if (!sources.isArray() || list.size() > MaxKeptSources)
        return refused(KeptRefusal::Damaged);
    KeptRates kept;
    for (const QJsonValue &value : list) {
        KeptRefusal error;
        std::optional<RatesSource> source = readSource(value, &error);
        if (!source)
            return refused(error);
        kept.sources.append(std::move(*source));
    }
    // Where the window opens matters less than the rates: an odd one is left, not the rates with it.
    const QJsonObject web = root.value(QLatin1String("web")).toObject();
    const QUrl offered(web.value(QLatin1String("source")).toString());
    const QString address = web.value(QLatin1String("address")).toString();
    if (offered.isValid() && !address.isEmpty())
        kept.web = {offered, address};
    // Likewise a fee that cannot be read, which counts as none.
    kept.fee = readFee(root.value(QLatin1String("fee")).toString(), QLocale::c()).fee.value_or(Fee{});
    if (kept.sources.isEmpty() && kept.fee.none())
        return refused(KeptRefusal::Damaged);
    return {std::move(kept), {}};
}

KeptRead loadKeptRates(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return {};
    if (info.isDir())
        return refused(KeptRefusal::Folder);
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.read(MaxKeptFileBytes + 1); // one byte more than allowed says it is too large
    if (!file.isOpen() || file.error() != QFileDevice::NoError)
        return refused({KeptRefusal::Unreadable, file.errorString()});
    return readKeptRates(content);
}

bool keepRates(const QString &path, const KeptRates &kept, QString *reason)
{
    if (kept.sources.isEmpty() && kept.fee.none())
        return forgetKeptRates(path, reason);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        *reason = noFolder(QDir::toNativeSeparators(folder));
        return false;
    }
    return platform::writeWholeFile(path, keptRatesContent(kept), reason);
}

bool forgetKeptRates(const QString &path, QString *reason)
{
    QFile file(path);
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return true;
    if (file.remove())
        return true;
    *reason = file.errorString();
    return false;
}

} // namespace travamint::rates
