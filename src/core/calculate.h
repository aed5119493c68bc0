// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace travamint {

// What Calculate reads from the window.
struct CalcInput {
    QString originCountry; // as picked; empty when nothing is
    QString destinationCountry;
    QString originRate; // the rate boxes' texts as they stand, typed or not
    QString destinationRate;
    QString rateFromDefault; // each side's catalogue rate as the pick showed it, which Calculate puts back
    QString rateToDefault;
};

// The side whose rate box Calculate puts a rate back into, if any.
enum class RateSide { None, Origin, Destination };
enum class FocusTarget { Unchanged, MaskEntry, MaskEntry2 };

// What the window must do. Applied in this order: message, restore, focus, cells.
struct CalcOutcome {
    QString message;                   // shown as plain text when not empty
    RateSide restore = RateSide::None; // the box that gets restoreText
    QString restoreText;
    FocusTarget focus = FocusTarget::Unchanged;
    bool selectFocusedText = false; // select the text of the focused rate box
    bool fill = false;              // write the four columns below into rows 1..20
    QStringList column0, column1, column2, column3;
    double originRate = 0; // the rates the equivalents were computed with, when fill
    double destinationRate = 0;
};

// The whole Calculate decision, free of widgets.
CalcOutcome decideCalculate(const CalcInput &input, const QLocale &locale = QLocale());

// The rate above which no currency comes; every rate up to it has a tier of amounts.
inline constexpr double MaxUsableRate = 1e12;

// The rate below which no currency comes either (the catalogue's smallest is 0.00143885, palladium's).
// Below it a figure written out in full, as the chart writes every figure, would run past twenty zeros.
inline constexpr double MinUsableRate = 1e-9;

// Past this an equivalent can no longer be shown to the cent in a double, nor read on a chart.
inline constexpr double MaxEquivalent = 1e13;

// A finite rate from MinUsableRate up to MaxUsableRate.
bool isUsableRate(double rate);

// The rate a box's text holds, as Calculate reads it: none for a text that is no number, is
// ambiguous or is no usable rate.
std::optional<double> usableRate(const QString &text, const QLocale &locale = QLocale());

// The typed text as typed, in order: inside a first-strong isolate, so that it cannot reorder the
// message around it, and with each direction mark, embedding, override or isolate in it shown as
// its code point ("<U+202E>"), so that none can reorder the typed text itself: "\u202E051" reads
// as typed, not as 150.
QString isolated(const QString &typed);

} // namespace travamint
