// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/fee.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace travamint {

// The pair Convert converts between, as the main window holds it at this moment.
struct ConvertPair {
    QString originCountry; // as picked; empty when nothing is
    QString originCode;
    QString originRate; // the rate box's text as it stands, typed or not
    QString destinationCountry;
    QString destinationCode;
    QString destinationRate;
};

// The box an amount was typed into; the other one gets what it comes to.
enum class ConvertFrom { Origin, Destination };

// What the Convert window shows for an amount typed into one of its boxes.
struct ConvertOutcome {
    QString result;       // for the other box: the amount's worth, or empty when there is none
    QString reason;       // beside the typed box, when its text gives no figure; empty otherwise
    QString pairLine;     // below the boxes: what to pick, why the rates give nothing, or the rate in use
    QString announcement; // what a screen reader hears of it: the result, or why there is none
};

// An amount's text: the amount, or why it is none, in a short sentence. An empty text is neither.
struct AmountReading {
    std::optional<double> amount;
    QString reason;
};

// Reads an amount with the rate boxes' number rules: the locale's form, or under Arabic and Persian
// settings the Western one too; ambiguous and misplaced groups, negative amounts and amounts past
// MaxEquivalent refused.
AmountReading readAmount(QStringView text, const QLocale &locale = QLocale());

// Converts the amount typed into one box into the other one's currency with the rates of the main
// window's boxes, read as Calculate reads them, and the fee: an origin amount buys amount ×
// (destination rate / origin rate) ÷ (1 + f), a destination amount costs amount × (origin rate /
// destination rate) × (1 + f). Written as the card's back writes a figure: as the table from 1 up,
// in three significant digits below. No figure past MaxEquivalent, and none at all rather than a
// wrong one.
ConvertOutcome decideConvert(const ConvertPair &pair, ConvertFrom from, const QString &typed, Fee fee,
                             const QLocale &locale = QLocale());

} // namespace travamint
