// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringView>

#include <optional>

namespace travamint {

// What the traveller's card or the exchange desk takes on every exchange, in hundredths of a per cent:
// 250 is 2.5 %. Held whole, so that a fee read back from its own text is the very same fee.
struct Fee {
    int hundredths = 0;

    bool none() const { return hundredths == 0; }
    friend bool operator==(Fee, Fee) = default;
};

// No fee comes near it; a box that says more is more likely mistyped.
inline constexpr Fee MaxFee{2000};

// A fee box's text: the fee it holds, or why it holds none, in a short sentence.
struct FeeReading {
    std::optional<Fee> fee;
    QString reason;
};

// Reads a fee in per cent with the rate boxes' number rules (the locale's form or, under Arabic and
// Persian settings, the Western one; no ambiguous or misplaced groups), from 0 to 20 with at most two
// decimals. A per cent sign after it is taken as typed in passing; an empty text is no fee.
FeeReading readFee(QStringView text, const QLocale &locale = QLocale());

// The fee in the locale's form with the decimals it has: "2.5", "0.01", "20"; "2,5" where the comma is
// the decimal sign. Without the per cent sign, which each sentence places itself.
QString feeText(Fee fee, const QLocale &locale = QLocale());

// Which way a fee counts on a figure: an amount of the traveller's money buys less, a price costs more.
enum class FeeWay { Buys, Costs };

// An amount in another currency at the quotient of the two rates, the fee charged on top, as card
// issuers state it: what an amount buys is amount × quotient ÷ (1 + f), what a price costs is
// price × quotient × (1 + f), so that the two ways are inverses and a fee never makes a price look
// cheaper. Without a fee, exactly amount × quotient, as the table computes it.
double withFee(double amount, double quotient, Fee fee, FeeWay way);

// The one fee of the run, shared by every place that shows or sets it: changing it in one changes it
// in all, and whoever keeps it hears each change.
class FeeSetting : public QObject {
    Q_OBJECT

public:
    explicit FeeSetting(QObject *parent = nullptr) : QObject(parent) {}

    Fee value() const { return m_fee; }
    void set(Fee fee);

signals:
    void changed(travamint::Fee fee);

private:
    Fee m_fee;
};

} // namespace travamint
