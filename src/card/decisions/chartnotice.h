// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace travamint {

// The rates a table's equivalents were calculated with, as Calculate read them.
struct CalculatedRates {
    double origin = 0;
    double destination = 0;
};

// A rate box against the table: whether Calculate would now read from it the rate the table used.
enum class BoxState {
    Same,       // the same rate, however it is written ("140,00" or "140")
    Differs,    // another rate, or no table to compare with
    Unreadable, // no rate Calculate can use, the empty box included
};

// What the card printed now would say against the rate boxes.
struct ChartNotice {
    BoxState origin = BoxState::Same;
    BoxState destination = BoxState::Same;
    bool calculated = false;
    QString text; // what to tell the traveller before printing; empty when the card is what the boxes hold

    // A filled table that no longer follows the boxes: its equivalents are those of other rates.
    bool outOfDate() const { return calculated && (origin != BoxState::Same || destination != BoxState::Same); }
};

// Compares the boxes' texts with the rates of the last calculation (none when the table was never
// calculated since the countries were picked), reading each box as Calculate would.
ChartNotice chartNotice(const QString &originText, const QString &destinationText,
                        const std::optional<CalculatedRates> &calculated, const QLocale &locale = QLocale());

} // namespace travamint
