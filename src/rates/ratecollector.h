// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the readers share: the reasons a file is refused, and the collector that applies the rules
// every format has in common to the rates a reader finds.

#include "rates/todaysrates.h"

#include <QCoreApplication>

#include <optional>
#include <utility>
#include <vector>

namespace travamint::rates::detail {

struct Reasons {
    Q_DECLARE_TR_FUNCTIONS(Rates)
public:
    static QString tooLarge() { return tr("is larger than 4 MiB"); }
    static QString empty() { return tr("is empty"); }
    static QString webPage() { return tr("is a web page, not a rates file"); }
    static QString notRates() { return tr("is not a rates file"); }
    static QString documentType() { return tr("declares a document type"); }
    static QString cutShort() { return tr("is cut short"); }
    static QString notXml(qint64 line, qint64 column)
    {
        return tr("is not well-formed XML (line %1, column %2)").arg(line).arg(column);
    }
    static QString notJson(qint64 at) { return tr("is not well-formed JSON (near byte %1)").arg(at); }
    static QString unreadableNumber(qint64 at) { return tr("has a number that cannot be read (near byte %1)").arg(at); }
    static QString noDate() { return tr("has no date"); }
    static QString unreadableDate() { return tr("has a date that cannot be read"); }
    static QString noBase() { return tr("does not name its base currency"); }
    static QString noDollar() { return tr("gives no US dollar rate"); }
    static QString noRates() { return tr("gives no rate for any currency the program knows"); }
    static QString future(const QString &day) { return tr("is dated %1, a day that has not come yet").arg(day); }
    static QString twice(const QString &code) { return tr("gives %1 twice").arg(code); }
    static QString unusable(const QString &code) { return tr("has an unusable rate for %1").arg(code); }
    static QString baseNamed(const QString &base) { return tr("%1-based rates").arg(base); }
};

// A rate written as text (the XML's attributes): a plain decimal number, nothing around it but blanks.
std::optional<double> numberText(QStringView text);

RatesRead refused(const QString &reason);

// Where the content starts: after a UTF-8 byte-order mark and blanks.
qsizetype contentStart(const QByteArray &bytes);

// Takes a file's rates one by one, as units of each code per 1 unit of the base.
class RateCollector {
public:
    explicit RateCollector(QString base) : m_base(std::move(base)) {}

    // An entry of the file, its code in any case; value is empty for a rate that is no number.
    // False when the entry refuses the file, with error() saying why.
    bool add(QStringView code, std::optional<double> value);

    // The rates per dollar, through the file's own dollar rate, of a day no later than the day after
    // today: a file made east of here may be dated tomorrow already.
    RatesRead finish(RatesFormat format, const QString &source, QDate date, QDate today) const;

    const QString &error() const { return m_error; }

private:
    QString m_base;
    QHash<QString, qsizetype> m_index;               // code -> place in m_rates
    std::vector<std::pair<QString, double>> m_rates; // in the file's order, for the first fault's name
    QString m_error;
};

} // namespace travamint::rates::detail
