// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/calculate.h"
#include "core/fee.h"
#include "core/rateformat.h"
#include "core/tiers.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>

namespace travamint {

// One direction of the wallet chart: round amounts of one currency beside their equivalents in the other.
struct ChartPanel {
    enum class State {
        Calculated,    // amounts and equivalents
        NotCalculated, // amounts only, when there are any
        Refused,       // the rates give no table this way round
    };
    State state = State::NotCalculated;
    std::array<QStringList, 4> columns; // 20 texts each, or empty; equivalents in 1 and 3
    QString fromRate; // the rates as used, in the locale's form, e.g. "1,270,000"; empty when not read
    QString toRate;
    QString directRate; // one unit of the "from" currency in the other one, e.g. "38.94", the fee allowed for
    // Where a fee is charged on the equivalents: the fee as the card writes it ("2.5") and the direct
    // rate before it; both empty without a fee or without equivalents.
    QString fee;
    QString directBefore;
};

// The same question asked the other way round: the destination becomes the origin.
CalcInput swapSides(const CalcInput &input);

// A panel from the Calculate decision for these inputs. Without calculated, the equivalents are left
// out: the chart printed before Calculate shows the amounts only. A fee counts on every equivalent and
// on the direct rate the way the panel reads: the front says what the amounts buy, the back what the
// prices cost. A fee that takes a figure past what Calculate would chart refuses the panel.
ChartPanel chartPanel(const CalcInput &input, bool calculated, const QLocale &locale = QLocale(),
                      Equivalents equivalents = Equivalents::AsTable, Fee fee = {}, FeeWay way = FeeWay::Buys);

} // namespace travamint
